/*
 * Keeps the process-wide clock in a function-local static built on first use; Install never stores
 * null, so Current can dereference it without a check.
 */
#include "core/time/WallClock.h"

namespace core {
namespace {

std::shared_ptr<const WallClock>& Installed() {
    static std::shared_ptr<const WallClock> clock =
        std::make_shared<ManualWallClock>(DateTime::FromCivil(2000, 1, 1));
    return clock;
}

}  // namespace

const WallClock& WallClock::Current() {
    return *Installed();
}

void WallClock::Install(std::shared_ptr<const WallClock> clock) {
    Installed() =
        clock ? std::move(clock) : std::make_shared<ManualWallClock>(DateTime::FromCivil(2000, 1, 1));
}

}  // namespace core
