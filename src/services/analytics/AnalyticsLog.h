#pragma once
// The analytics sink: one JSON line per event appended to a file (analytics.jsonl in the data
// directory), written by a worker thread so that a report costs the frame only a queue push. When the
// file passes its size limit it becomes analytics.1.jsonl (replacing the older one) and a new file
// starts. A file that cannot be written is logged once; the events still reach the uploader.
// The frame loop kicks the worker a few times a second (AnalyticsMgr), so reports cost no system call.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "core/time/DateTime.h"

namespace Quellin::Manager {

class AnalyticsLog {
public:
    static constexpr uintmax_t kDefaultMaxBytes = 1 << 20;

    // An event as reported; made into its line on the worker.
    struct Event {
        std::string name;
        core::DateTime time;
        std::map<std::string, std::string> props;
    };
    // {"event": name, "props": {...}, "time": "YYYY-MM-DD hh:mm:ss.mmm"}
    static std::string Line(const Event& event);

    // `onLine`, when given, hears every line on the worker once it is written (the uploader's spool).
    explicit AnalyticsLog(std::filesystem::path file, uintmax_t maxBytes = kDefaultMaxBytes,
                          std::function<void(const std::string&)> onLine = {});
    ~AnalyticsLog();  // writes what is queued, then stops
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    // One line (without its line break), or one event; never blocks on the disk. Written at the next
    // Kick or Flush, or at once when many are waiting.
    void Append(std::string line);
    void Append(Event event);
    void Kick();
    // Waits until every line appended so far is on disk (tests, shutdown).
    void Flush();

    const std::filesystem::path& file() const { return file_; }
    std::filesystem::path RotatedFile() const;

private:
    static constexpr size_t kWakeAt = 256;
    struct Entry {
        std::string line;  // empty: made from `event`
        Event event;
    };
    void Push(Entry entry);
    void Run();
    void Write(const std::string& line);

    std::filesystem::path file_;
    uintmax_t maxBytes_;
    std::mutex mutex_;
    std::condition_variable wake_, drained_;
    std::function<void(const std::string&)> onLine_;
    std::deque<Entry> queue_;
    size_t writing_ = 0;  // lines taken off the queue and not yet written
    bool stop_ = false;
    bool failed_ = false;  // worker only, as the two below
    std::ofstream out_;
    uintmax_t size_ = 0;
    std::thread worker_;
};

}  // namespace Quellin::Manager
