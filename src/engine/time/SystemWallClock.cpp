#include "engine/time/SystemWallClock.h"

#include <chrono>
#include <ctime>

namespace engine {

core::DateTime SystemWallClock::Now() const {
    // The one place that reads the system clock; everything else asks core::WallClock.
    auto now = std::chrono::system_clock::now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    std::time_t secs = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&secs, &local);
    return core::DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                     local.tm_min, local.tm_sec, static_cast<int>(ms % 1000));
}

}  // namespace engine
