/*
 * Moves real and scaled time on by whole microseconds each frame and hands out fixed steps until
 * they catch up with scaled time.
 */
#include "engine/time/Clock.h"

#include <cmath>

namespace engine {

int64_t Clock::ToMicros(double seconds) {
    return static_cast<int64_t>(std::llround(seconds * kMicrosPerSecond));
}

void Clock::Advance(double dt) {
    // Written as a negation so that NaN also counts as 0.
    if (!(dt > 0)) dt = 0;
    deltaReal_ = ToMicros(dt);
    deltaScaled_ = timeScale_ == 1.0f ? deltaReal_
                                      : static_cast<int64_t>(std::llround(static_cast<double>(deltaReal_) *
                                                                          static_cast<double>(timeScale_)));
    real_ += deltaReal_;
    scaled_ += deltaScaled_;
    ++frame_;
}

bool Clock::TakeFixedStep() {
    if (fixed_ + kFixedStepMicros > scaled_) return false;
    fixed_ += kFixedStepMicros;
    return true;
}

}  // namespace engine
