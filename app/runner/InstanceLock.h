#pragma once
// One game per data folder: an advisory lock (flock) on "harnok.lock" in the folder, held for the life
// of the run. The system drops it when the process ends, however it ends, so a crash never leaves the
// folder locked. Taking it writes nothing: the lock file is created empty once and never changed.
#include <filesystem>

namespace harnok {

class InstanceLock {
public:
    static constexpr const char* kFileName = "harnok.lock";

    explicit InstanceLock(const std::filesystem::path& dataDir);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another run holds the folder (or the lock file cannot be opened).
    bool IsHeld() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace harnok
