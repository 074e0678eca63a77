#include "Oscillator.h"

#include <cmath>
#include <numbers>

namespace sfxsynth {
namespace {

// Smooths the step of a naive waveform over one sample, which removes most aliasing.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double p) {
    return p - std::floor(p);
}

}  // namespace

double Oscillator::Next(double hz, double phaseOffset) {
    const double dt = std::fabs(hz) / sampleRate_;
    const double p = Wrap(phase_ + phaseOffset);
    double out = 0.0;
    switch (wave_) {
        case Waveform::Sine:
            out = std::sin(2.0 * std::numbers::pi * p);
            break;
        case Waveform::Triangle:
            out = 1.0 - 4.0 * std::fabs(p - 0.5);
            break;
        case Waveform::Saw:
            out = 2.0 * p - 1.0 - PolyBlep(p, dt);
            break;
        case Waveform::Square:
            out =
                (p < pulseWidth_ ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(Wrap(p + 1.0 - pulseWidth_), dt);
            // A narrow pulse carries DC; remove it so envelopes don't thump.
            out -= 2.0 * pulseWidth_ - 1.0;
            break;
    }
    phase_ = Wrap(phase_ + dt);
    return out;
}

}  // namespace sfxsynth
