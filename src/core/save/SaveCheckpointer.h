#pragma once
// A worker thread with its own connection to a save file that runs the WAL checkpoints handed to it, so
// that the fsync of a checkpoint never lands on the game's frame path. The game's own connection keeps
// writing meanwhile: a passive checkpoint takes no lock a writer waits for.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace core {

class SaveCheckpointer {
public:
    explicit SaveCheckpointer(std::string path);
    ~SaveCheckpointer();  // runs what is pending, then stops
    SaveCheckpointer(const SaveCheckpointer&) = delete;
    SaveCheckpointer& operator=(const SaveCheckpointer&) = delete;

    // Requests merge: several requests before the worker wakes run one passive checkpoint. (A truncating
    // checkpoint holds the writer lock, so it belongs on the game's own thread, at quit.)
    void Request();
    void WaitIdle();

private:
    void Run();
    void RunOne();

    std::string path_;
    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool pending_ = false;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace core
