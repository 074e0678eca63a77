#include "services/analytics/AnalyticsLog.h"

#include <fstream>
#include <system_error>

#include "core/log/Log.h"

namespace Quellin::Manager {

AnalyticsLog::AnalyticsLog(std::filesystem::path file, uintmax_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes), worker_([this] { Run(); }) {}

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
    rotated.replace_extension(".1" + file_.extension().string());
    return rotated;
}

void AnalyticsLog::Append(std::string line) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(line));
    }
    wake_.notify_one();
}

void AnalyticsLog::Flush() {
    std::unique_lock lock(mutex_);
    drained_.wait(lock, [this] { return queue_.empty() && writing_ == 0; });
}

void AnalyticsLog::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty() && stop_) return;
        std::deque<std::string> batch;
        batch.swap(queue_);
        writing_ = batch.size();
        lock.unlock();
        for (const auto& line : batch) Write(line);
        lock.lock();
        writing_ = 0;
        drained_.notify_all();
    }
}

void AnalyticsLog::Write(const std::string& line) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file_, ec);
    if (!ec && size + line.size() + 1 > maxBytes_ && size > 0) {
        std::filesystem::rename(file_, RotatedFile(), ec);
        if (ec) core::Log::Warn("analytics: cannot rotate " + file_.string() + ": " + ec.message());
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    if (!out && !failed_) {
        failed_ = true;
        core::Log::Error("analytics: cannot write " + file_.string());
    }
    if (out) failed_ = false;
}

}  // namespace Quellin::Manager
