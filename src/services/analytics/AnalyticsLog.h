#pragma once
// The analytics sink: one JSON line per event appended to a file (analytics.jsonl in the data
// directory), written by a worker thread so that a report costs the frame only a queue push. When the
// file passes its size limit it becomes analytics.1.jsonl (replacing the older one) and a new file
// starts. A file that cannot be written is logged once; the events still reach the uploader.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace Quellin::Manager {

class AnalyticsLog {
public:
    static constexpr uintmax_t kDefaultMaxBytes = 1 << 20;

    explicit AnalyticsLog(std::filesystem::path file, uintmax_t maxBytes = kDefaultMaxBytes);
    ~AnalyticsLog();  // writes what is queued, then stops
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    // One line (without its line break); never blocks on the disk.
    void Append(std::string line);
    // Waits until every line appended so far is on disk (tests, shutdown).
    void Flush();

    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path RotatedFile() const;

private:
    void Run();
    void Write(const std::string& line);

    std::filesystem::path file_;
    uintmax_t maxBytes_;
    std::mutex mutex_;
    std::condition_variable wake_, drained_;
    std::deque<std::string> queue_;
    size_t writing_ = 0;  // lines taken off the queue and not yet written
    bool stop_ = false;
    bool failed_ = false;  // worker only
    std::thread worker_;
};

}  // namespace Quellin::Manager
