/*
 * Keeps an offset that cancels the engine time already elapsed when a date-time is set, so Now()
 * begins exactly there and then advances.
 */
#include "engine/time/SteppedWallClock.h"

#include "engine/time/Clock.h"

namespace engine {

SteppedWallClock::SteppedWallClock(core::DateTime start, const Clock& clock)
    : start_(start), clock_(clock), offsetMs_(-clock.RealMicros() / 1000) {}

core::DateTime SteppedWallClock::Now() const {
    return start_.AddMilliseconds(offsetMs_ + clock_.RealMicros() / 1000);
}

void SteppedWallClock::Set(core::DateTime now) {
    start_ = now;
    offsetMs_ = -clock_.RealMicros() / 1000;
}

}  // namespace engine
