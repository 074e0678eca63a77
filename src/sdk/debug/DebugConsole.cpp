/*
 * Turns an entered line into a call of a registered handler and keeps what the console displays.
 * Run splits the line into words, finds the command by the first one, checks the count and
 * converts the rest to the declared types before the handler sees them. Alongside, a log listener
 * fills a bounded buffer from which RecentLog takes copies, both under logMutex_. The commands and
 * the history are not locked.
 */
#include "sdk/debug/DebugConsole.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace Tarvik::Util {
namespace {

// Splits on whitespace alone, with no quoting, so a text argument cannot contain a space.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The whole word has to be a decimal number that fits 64 bits: "12x", "+5" and an empty word are
// refused.
bool ParseInt(const std::string& text, int64_t& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

const char* TypeName(DebugConsole::Arg a) {
    return a == DebugConsole::Arg::Int ? "number" : "string";
}

}  // namespace

DebugConsole::DebugConsole() {
    // The lambda captures `this`, so the destructor has to remove the listener, or later log lines
    // would reach a destroyed console.
    listener_ = core::Log::AddListener([this](core::LogLevel level, std::string_view text) {
        std::lock_guard lock(logMutex_);
        log_.push_back({level, std::string(text)});
        if (log_.size() > kLogLines) log_.pop_front();
    });
    // Walks commands_ when it runs, so commands registered later are listed too.
    Register("help", "help: every command with its arguments", {}, [this](const Args&) {
        for (const Command& c : commands_) core::Log::Info(c.name + (c.help.empty() ? "" : "  -  " + c.help));
    });
}

DebugConsole::~DebugConsole() {
    core::Log::RemoveListener(listener_);
}

// The search comes before `name` is moved into the new command, because it compares against it. A
// replacement takes the old command's slot, which keeps the order that help and Complete show.
void DebugConsole::Register(std::string name, std::string help, std::vector<Arg> args, Handler run) {
    auto same =
        std::find_if(commands_.begin(), commands_.end(), [&](const Command& c) { return c.name == name; });
    Command c{std::move(name), std::move(help), std::move(args), std::move(run)};
    if (same != commands_.end())
        *same = std::move(c);
    else
        commands_.push_back(std::move(c));
}

bool DebugConsole::Run(std::string_view line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return false;
    // Recorded before the lookup, so mistyped and refused lines are in the history as well.
    history_.emplace_back(line);
    if (history_.size() > kHistory) history_.pop_front();
    auto it = std::find_if(commands_.begin(), commands_.end(),
                           [&](const Command& c) { return c.name == words[0]; });
    if (it == commands_.end()) {
        core::Log::Warn("console: no command \"" + words[0] + "\" (try help)");
        return false;
    }
    const Command& c = *it;
    // Trailing text arguments may be left out (an amount without a unit letter); nothing else may.
    size_t required = c.args.size();
    while (required > 0 && c.args[required - 1] == Arg::String) --required;
    // An Int followed by a String requires one argument, while a String followed by an Int
    // requires both, because the count stops at the last Int.
    const size_t given = words.size() - 1;
    if (given < required || given > c.args.size()) {
        core::Log::Warn("console: " + c.name + " takes " + std::to_string(c.args.size()) +
                        " argument(s): " + c.help);
        return false;
    }
    Args args;
    for (size_t i = 0; i < c.args.size(); ++i) {
        // Words left out can only be trailing String arguments, since `given` is at least
        // `required`. The handler receives them as empty strings, so its argument indexes remain
        // valid.
        const std::string word = i < given ? words[i + 1] : std::string();
        if (c.args[i] == Arg::String) {
            args.values_.emplace_back(word);
            continue;
        }
        int64_t n = 0;
        if (!ParseInt(word, n)) {
            core::Log::Warn("console: " + c.name + ": argument " + std::to_string(i + 1) + " \"" + word +
                            "\" is not a " + TypeName(c.args[i]) + ": " + c.help);
            return false;
        }
        args.values_.emplace_back(n);
    }
    c.run(args);
    return true;
}

// An empty prefix matches every command.
std::vector<std::string> DebugConsole::Complete(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const Command& c : commands_)
        if (std::string_view(c.name).starts_with(prefix)) out.push_back(c.name);
    return out;
}

std::vector<core::LogLine> DebugConsole::RecentLog() const {
    // Returns a copy made under the lock, so the caller can walk it while other threads go on
    // logging.
    std::lock_guard lock(logMutex_);
    return {log_.begin(), log_.end()};
}

}  // namespace Tarvik::Util
