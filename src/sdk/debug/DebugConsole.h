#pragma once
// The in-game debug console's core: a registry of developer commands with typed arguments, a line
// parser that refuses what does not parse as the declared types, the history of entered lines,
// completion of command names, and the recent log lines the console shows. It has no window of its
// own: the desktop draws it as an overlay, and harnok-sim runs the same commands from --cmd.
//
//   console.Register("addjewels", "addjewels [amount:number]", {DebugConsole::Arg::Int},
//                    [](const DebugConsole::Args& a) { GLOBAL::iJewel += a.Int(0); });
//   console.Run("addjewels 100");
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/log/Log.h"

namespace Tarvik::Util {

class DebugConsole {
public:
    enum class Arg { Int, String };
    class Args {
    public:
        int64_t Int(size_t i) const { return std::get<int64_t>(values_.at(i)); }
        const std::string& String(size_t i) const { return std::get<std::string>(values_.at(i)); }
        size_t size() const { return values_.size(); }

    private:
        friend class DebugConsole;
        std::vector<std::variant<int64_t, std::string>> values_;
    };
    using Handler = std::function<void(const Args&)>;

    struct Command {
        std::string name;
        std::string help;
        std::vector<Arg> args;
        Handler run;
    };

    DebugConsole();
    ~DebugConsole();
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    // A second command of the same name replaces the first.
    void Register(std::string name, std::string help, std::vector<Arg> args, Handler run);
    const std::vector<Command>& Commands() const { return commands_; }

    // Runs one entered line ("muscle 0 12"). Unknown commands, arguments that do not parse as the
    // declared types and missing or extra arguments are refused with one log line and run nothing;
    // "help" lists every command. True when a command ran.
    bool Run(std::string_view line);

    // The entered lines, oldest first (at most kHistory).
    const std::deque<std::string>& History() const { return history_; }
    // Command names that begin with `prefix`, in registration order.
    std::vector<std::string> Complete(std::string_view prefix) const;

    // The newest log lines written since the console was made (at most kLogLines), for its log view.
    std::vector<core::LogLine> RecentLog() const;

    static constexpr size_t kHistory = 50;
    static constexpr size_t kLogLines = 200;

private:
    std::vector<Command> commands_;
    std::deque<std::string> history_;
    mutable std::mutex logMutex_;  // lines may come from a worker thread
    std::deque<core::LogLine> log_;
    int listener_ = 0;
};

}  // namespace Tarvik::Util
