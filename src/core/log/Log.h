#pragma once
// The game's one log sink. Every layer writes its debug lines here; the program adds a file in the data
// directory, and tests capture the lines to assert on them. Logging never affects play.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

enum class LogLevel { Debug, Info, Warn, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warn(std::string_view text) { Write(LogLevel::Warn, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Lines below this level are not printed to the console (the file and captures get every line).
    static void SetConsoleLevel(LogLevel level);
    // Appends every line to a file as well; an empty path closes it. Returns false when it cannot open.
    // At kFileBytes the file becomes the one old file ("harnok.log" -> "harnok.1.log", replacing the
    // older one) and a new one starts, so the log never takes more than twice that.
    static bool SetFile(const std::string& path);
    static constexpr size_t kFileBytes = 1 << 20;

    // Calls `listener` with every line written from now on (the debug console's log view), from the
    // writing thread; returns an id for RemoveListener.
    using Listener = std::function<void(LogLevel, std::string_view)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

// Collects every line written while it lives (tests, and the headless harness).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace core
