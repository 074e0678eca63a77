#include "core/save/SaveCheckpointer.h"

#include <sqlite3.h>

#include "core/log/Log.h"

namespace core {

SaveCheckpointer::SaveCheckpointer(std::string path) : path_(std::move(path)) {
    thread_ = std::thread([this] { Run(); });
}

SaveCheckpointer::~SaveCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
    if (db_ != nullptr) {
        // Leave the journal to the game's connection, which closes last.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(db_);
    }
}

void SaveCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        pending_ = true;
    }
    wake_.notify_one();
}

void SaveCheckpointer::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

void SaveCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stop_; });
        if (!pending_ && stop_) break;
        pending_ = false;
        busy_ = true;
        lock.unlock();
        RunOne();
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

void SaveCheckpointer::RunOne() {
    if (db_ == nullptr) {
        // Never creates the file: the game's connection made it.
        if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK) {
            Log::Warn(std::string("save: checkpoint cannot open ") + path_ + ": " + sqlite3_errmsg(db_));
            sqlite3_close(db_);
            db_ = nullptr;
            return;
        }
        sqlite3_busy_timeout(db_, 1000);
    }
    // A connection that has never read does not know the journal yet and its checkpoint does nothing
    // (reporting success): read first.
    if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Warn(std::string("save: checkpoint cannot read ") + path_ + ": " + sqlite3_errmsg(db_));
        return;
    }
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // A busy journal is checkpointed by the next request; anything else is worth a line.
    if (rc != SQLITE_OK && rc != SQLITE_BUSY)
        Log::Warn(std::string("save: checkpoint failed: ") + sqlite3_errmsg(db_));
}

}  // namespace core
