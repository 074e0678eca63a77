#pragma once
// The optional uploader of analytics events: every event is first kept in a spool file in the data
// directory (analytics_unsent.jsonl), so nothing is lost across restarts or while the server is down;
// on each Kick a worker thread posts up to one batch as a JSON array to the endpoint and takes the
// batch off the spool only once the server has answered 2xx. Nothing here runs on the frame path but
// the queue push; the frame loop decides when to Kick (the engine's clock, not one of our own).
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace Quellin::Manager {

class AnalyticsUploader {
public:
    AnalyticsUploader(std::string endpoint, std::filesystem::path spool, size_t batchSize = 50,
                      long timeoutMs = 5000);
    ~AnalyticsUploader();  // cancels a post in flight; what is unsent stays in the spool
    AnalyticsUploader(const AnalyticsUploader&) = delete;
    AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

    void Enqueue(std::string line);
    // Asks the worker to post one batch (ignored while a post is running).
    void Kick();
    // Waits until the worker is idle: queued lines spooled and a kicked post answered (tests).
    void WaitIdle();

    size_t SentCount() const { return sent_.load(); }  // events the server took
    size_t FailedPosts() const { return failedPosts_.load(); }

private:
    void Run();
    void Spool(const std::deque<std::string>& lines);
    void PostOneBatch();

    std::string endpoint_;
    std::filesystem::path spool_;
    size_t batchSize_;
    long timeoutMs_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::string> queue_;
    bool kicked_ = false;
    bool busy_ = false;
    bool stop_ = false;
    std::atomic<bool> cancel_{false};
    std::atomic<size_t> sent_{0}, failedPosts_{0};
    size_t failedAtLastSuccess_ = 0;  // worker only
    std::thread worker_;
};

}  // namespace Quellin::Manager
