#pragma once
// A wall clock that starts at a fixed date-time and runs forward with the engine's unscaled time: the
// clock of `--now` and of headless fast-forwards and scene tests, where "now" must follow the stepped
// frames rather than the machine. Set/Advance jump it (time spent away).
#include "core/time/WallClock.h"

namespace engine {

class Clock;

class SteppedWallClock final : public core::WallClock {
public:
    SteppedWallClock(core::DateTime start, const Clock& clock);
    core::DateTime Now() const override;
    void Set(core::DateTime now);
    void Advance(int64_t ms) { offsetMs_ += ms; }

private:
    core::DateTime start_;
    const Clock& clock_;
    int64_t offsetMs_ = 0;
};

}  // namespace engine
