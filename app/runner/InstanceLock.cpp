/*
 * Opens the lock file and tries flock without waiting, so a second run gets held_ false at once
 * instead of blocking.
 */
#include "runner/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace harnok {

InstanceLock::InstanceLock(const std::filesystem::path& dataDir) {
    fd_ = open((dataDir / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    held_ = flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) close(fd_);  // closing drops the lock
}

}  // namespace harnok
