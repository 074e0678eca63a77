/*
 * Moves event lines from an in-memory queue to the spool file and from there to the endpoint, with
 * file and network work done on one worker thread. Enqueue and Kick only change state under mutex_
 * and wake Run, which takes the whole queue, appends it to the spool and then, if kicked, posts
 * from the front of that file. Within this class only the worker touches the spool, so the file
 * has no lock of its own.
 */
#include "services/analytics/AnalyticsUploader.h"

#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "services/net/HttpClient.h"

namespace Quellin::Manager {

namespace {

// A file that cannot be opened gives an empty result, so a spool that does not exist yet reads as
// nothing to send.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace

// A batch size of 0 becomes 1, since with 0 PostOneBatch would take no lines and the spool would
// never shrink. worker_ is the last member declared, so all the others are built before Run uses
// them.
AnalyticsUploader::AnalyticsUploader(std::string endpoint, std::filesystem::path spool, size_t batchSize,
                                     long timeoutMs)
    : endpoint_(std::move(endpoint)),
      spool_(std::move(spool)),
      batchSize_(batchSize == 0 ? 1 : batchSize),
      timeoutMs_(timeoutMs),
      worker_([this] { Run(); }) {}

AnalyticsUploader::~AnalyticsUploader() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    cancel_ = true;
    wake_.notify_all();
    worker_.join();
}

void AnalyticsUploader::Enqueue(std::string line) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(line));
    }
    wake_.notify_one();
}

void AnalyticsUploader::Kick() {
    {
        std::lock_guard lock(mutex_);
        kicked_ = true;
    }
    wake_.notify_one();
}

void AnalyticsUploader::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && !kicked_ && !busy_; });
}

void AnalyticsUploader::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || kicked_ || !queue_.empty(); });
        // Lines still queued at the stop are spooled for the next run; a kick then is dropped.
        std::deque<std::string> lines;
        lines.swap(queue_);
        // A kick is a flag, not a count: three before the worker wakes give one post.
        const bool post = kicked_ && !stop_;
        kicked_ = false;
        busy_ = true;
        // Unlocked so that Enqueue and Kick do not wait for the disk or the server. The queue is
        // already empty here, so busy_ is what holds WaitIdle back.
        lock.unlock();
        if (!lines.empty()) Spool(lines);
        if (post) PostOneBatch();
        lock.lock();
        busy_ = false;
        idle_.notify_all();
        // Lines queued while the lock was free get one more pass before the thread ends.
        if (stop_ && queue_.empty()) return;
    }
}

void AnalyticsUploader::Spool(const std::deque<std::string>& lines) {
    std::ofstream out(spool_, std::ios::app | std::ios::binary);
    for (const auto& line : lines) out << line << '\n';
    if (!out) core::Log::Error("analytics upload: cannot keep events in " + spool_.string());
}

void AnalyticsUploader::PostOneBatch() {
    std::vector<std::string> lines = ReadLines(spool_);
    if (lines.empty()) return;
    // A line cut short by a crash is not an event: it is left out of the post and off the spool.
    std::string body = "[";
    // taken counts the lines consumed from the front, bad the damaged ones among them; only good
    // lines fill the batch. With batchSize_ 2 and the lines good, damaged, good, good, the loop
    // stops at taken = 3 and bad = 1: two events posted, one line left.
    size_t taken = 0, bad = 0;
    for (; taken < lines.size() && taken - bad < batchSize_; ++taken) {
        if (!nlohmann::json::accept(lines[taken])) {
            ++bad;
            continue;
        }
        if (body.size() > 1) body += ',';
        body += lines[taken];
    }
    body += ']';
    if (bad) core::Log::Warn("analytics upload: " + std::to_string(bad) + " damaged lines left out");
    // When every line taken is damaged there is nothing to post, but the rewrite below still
    // removes them.
    if (taken > bad) {
        net::HttpPostRequest request;
        request.url = endpoint_;
        request.body = body;
        request.contentType = "application/json";
        request.timeoutMs = timeoutMs_;
        request.cancel = &cancel_;
        const net::HttpResponse response = net::HttpClient::Post(request);
        // Leaving here keeps the spool as it was, so the same lines lead the next batch. The
        // counters are equal only at the first failure since a success: 0 against 0 warns, 1
        // against 0 is silent.
        if (!response.finished) {
            // Told once until a post goes through again, not on every try.
            if (failedPosts_++ == failedAtLastSuccess_)
                core::Log::Warn("analytics upload: events kept for later (" + response.error + ")");
            return;
        }
        failedAtLastSuccess_ = failedPosts_.load();
        sent_ += taken - bad;
    }
    // Off the spool: everything after the batch, written aside and moved over the old file whole.
    const std::filesystem::path next = spool_.string() + ".tmp";
    {
        // The inner scope closes this file before the rename.
        std::ofstream out(next, std::ios::trunc | std::ios::binary);
        for (size_t i = taken; i < lines.size(); ++i) out << lines[i] << '\n';
        if (!out) {
            core::Log::Error("analytics upload: cannot rewrite " + spool_.string());
            return;  // sent again next time rather than lost
        }
    }
    std::error_code ec;
    std::filesystem::rename(next, spool_, ec);
    if (ec) core::Log::Error("analytics upload: cannot rewrite " + spool_.string() + ": " + ec.message());
}

}  // namespace Quellin::Manager
