/*
 * Moves event records from the reporting threads to a file through a queue guarded by mutex_.
 * Append only pushes; the worker in Run takes the whole queue at once, then formats, writes and
 * forwards each line with the lock released, so a slow disk does not hold up a push. Kick wakes
 * the worker, Flush also waits for it, and the destructor lets it drain the queue before joining.
 */
#include "services/analytics/AnalyticsLog.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "core/log/Log.h"

namespace Quellin::Manager {

// worker_ is declared last in the class, so the mutex, queue and file state already exist when the
// thread starts using them.
AnalyticsLog::AnalyticsLog(std::filesystem::path file, uintmax_t maxBytes,
                           std::function<void(const std::string&)> onLine)
    : file_(std::move(file)), maxBytes_(maxBytes), onLine_(std::move(onLine)), worker_([this] { Run(); }) {}

std::string AnalyticsLog::Line(const Event& event) {
    nlohmann::json props = nlohmann::json::object();
    for (const auto& [key, value] : event.props) props[key] = value;
    // The replace handler substitutes invalid UTF-8 instead of throwing; an exception escaping the
    // worker thread would end the process.
    return nlohmann::json{{"event", event.name}, {"time", event.time.ToString()}, {"props", std::move(props)}}
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

AnalyticsLog::~AnalyticsLog() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

std::filesystem::path AnalyticsLog::RotatedFile() const {
    std::filesystem::path rotated = file_;
    // For analytics.jsonl the new extension is ".1" plus ".jsonl", giving analytics.1.jsonl.
    rotated.replace_extension(".1" + file_.extension().string());
    return rotated;
}

void AnalyticsLog::Append(std::string line) {
    Push({std::move(line), {}});
}

void AnalyticsLog::Append(Event event) {
    Push({{}, std::move(event)});
}

void AnalyticsLog::Push(Entry entry) {
    bool wake;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(entry));
        wake = queue_.size() >= kWakeAt;
    }
    // Waking the worker is a system call: left to Kick (each frame loop's few times a second) unless
    // the queue grows long.
    if (wake) wake_.notify_one();
}

void AnalyticsLog::Kick() {
    bool wake;
    {
        std::lock_guard lock(mutex_);
        wake = !queue_.empty();
    }
    if (wake) wake_.notify_one();
}

void AnalyticsLog::Flush() {
    wake_.notify_one();
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, since the worker may still hold a batch; writing_ covers those
    // lines.
    drained_.wait(lock, [this] { return queue_.empty() && writing_ == 0; });
}

void AnalyticsLog::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        // Stopping waits for an empty queue, so lines pushed before the destructor are still
        // written.
        if (queue_.empty() && stop_) return;
        std::deque<Entry> batch;
        batch.swap(queue_);
        writing_ = batch.size();
        lock.unlock();
        for (auto& entry : batch) {
            if (entry.line.empty()) entry.line = Line(entry.event);
            Write(entry.line);
            if (onLine_) onLine_(entry.line);
        }
        lock.lock();
        writing_ = 0;
        drained_.notify_all();
    }
}

void AnalyticsLog::Write(const std::string& line) {
    if (!out_.is_open()) {
        std::error_code ec;
        size_ = std::filesystem::file_size(file_, ec);
        if (ec) size_ = 0;
        out_.open(file_, std::ios::app | std::ios::binary);
    }
    // The extra 1 is the line break. With a limit of 100 and 90 bytes written, a 9-byte line fits
    // exactly and a 10-byte line rotates first. An empty file does not rotate, so a line longer
    // than the limit is still written.
    if (size_ > 0 && size_ + line.size() + 1 > maxBytes_) {
        out_.close();
        std::error_code ec;
        std::filesystem::rename(file_, RotatedFile(), ec);
        if (ec) core::Log::Warn("analytics: cannot rotate " + file_.string() + ": " + ec.message());
        out_.open(file_, std::ios::app | std::ios::binary);
        size_ = 0;
    }
    out_ << line << '\n';
    out_.flush();  // a crash loses at most the lines still queued
    if (!out_) {
        if (!failed_) core::Log::Error("analytics: cannot write " + file_.string());
        failed_ = true;
        out_.close();  // opened again for the next line
        out_.clear();
        return;
    }
    failed_ = false;
    size_ += line.size() + 1;
}

}  // namespace Quellin::Manager
