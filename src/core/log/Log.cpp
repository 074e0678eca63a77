/*
 * Sends each log line to the console, an optional rotating file, the living captures and the
 * registered listeners. All of that state sits in one static built on first use, and Write and the
 * functions that change the state take its mutex first. The fan-out runs on the calling thread
 * with the lock held, so file, captures and listeners get the lines in the same order.
 */
#include "core/log/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace core {
namespace {

struct Sinks {
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    std::vector<LogCapture*> captures;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextListener = 1;
    LogLevel consoleLevel = LogLevel::Info;
    // The save store's checkpoint worker logs from its own thread.
    std::recursive_mutex mutex;

    Sinks() {
        // The spdlog sinks are the single-threaded kind, so they may be used only while the mutex
        // is held.
        console = std::make_shared<spdlog::logger>("harnok",
                                                   std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        console->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        // The logger lets everything through, which leaves consoleLevel as the one filter;
        // spdlog's default level would drop Debug lines.
        console->set_level(spdlog::level::trace);
    }
};

Sinks& TheSinks() {
    static Sinks sinks;
    return sinks;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warn:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    Sinks& s = TheSinks();
    std::lock_guard lock(s.mutex);
    // The text goes in as an argument, so braces inside it are not read as a format.
    if (level >= s.consoleLevel) s.console->log(ToSpd(level), "{}", text);
    if (s.file) s.file->log(ToSpd(level), "{}", text);
    for (LogCapture* c : s.captures) c->lines_.push_back({level, std::string(text)});
    // A listener may log again, but it must not add or remove listeners here: that would change
    // the vector being walked.
    for (const auto& [id, listener] : s.listeners) listener(level, text);
}

int Log::AddListener(Listener listener) {
    Sinks& s = TheSinks();
    std::lock_guard lock(s.mutex);
    s.listeners.emplace_back(s.nextListener, std::move(listener));
    // Ids count up from 1 and are not reused, so a stale id removes nothing.
    return s.nextListener++;
}

void Log::RemoveListener(int id) {
    Sinks& s = TheSinks();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const auto& l) { return l.first == id; });
}

void Log::SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(TheSinks().mutex);
    TheSinks().consoleLevel = level;
}

bool Log::SetFile(const std::string& path) {
    Sinks& s = TheSinks();
    std::lock_guard lock(s.mutex);
    if (s.file) s.file->flush();
    s.file.reset();
    if (path.empty()) return true;
    try {
        // One old file beside the current one: "harnok.1.log" next to "harnok.log".
        s.file = std::make_shared<spdlog::logger>(
            "harnok-file", std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kFileBytes, 1));
        s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
        s.file->set_level(spdlog::level::trace);
        // Debug lines may wait in the buffer until a line of Info or above flushes them.
        s.file->flush_on(spdlog::level::info);
        return true;
    } catch (const spdlog::spdlog_ex& e) {
        // The lock is still held, which the recursive mutex permits. The file was reset above, so
        // this line goes to the other outputs.
        Write(LogLevel::Error, std::string("cannot open log file ") + path + ": " + e.what());
        return false;
    }
}

LogCapture::LogCapture() {
    std::lock_guard lock(TheSinks().mutex);
    TheSinks().captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(TheSinks().mutex);
    auto& v = TheSinks().captures;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// Counts lines, not occurrences: a line holding the fragment twice counts once, and an empty
// fragment matches every line.
size_t LogCapture::Count(std::string_view fragment) const {
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace core
