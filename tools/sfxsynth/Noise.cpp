/*
 * Steps a 32-bit xorshift, whose nonzero state never reaches zero, and rescales it.
 */
#include "Noise.h"

namespace sfxsynth {

double Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

}  // namespace sfxsynth
