/*
 * Computes a note's loudness at any moment from the envelope's settings alone, without stored
 * state, so levels can be asked for in any order.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace sfxsynth {
namespace {

constexpr double kMinTime = 0.001;

// Exponential fall from 1 at x = 0 to exactly 0 at x = 1.
double Fall(double x) {
    if (x >= 1.0) return 0.0;
    if (x <= 0.0) return 1.0;
    return (std::exp(-4.6 * x) - 0.01) / 0.99;
}

}  // namespace

double Envelope::Level(double t, double gate) const {
    const double a = std::max(attack, kMinTime);
    const double d = std::max(decay, kMinTime);
    if (t < 0.0) return 0.0;
    if (oneShot) return t < a ? t / a : Fall((t - a) / d);
    auto held = [&](double u) { return u < a ? u / a : sustain + (1.0 - sustain) * Fall((u - a) / d); };
    if (t < gate) return held(t);
    // Release falls from the level reached, so a 0.1 s attack let go at 0.05 s fades from 0.5.
    return held(gate) * Fall((t - gate) / std::max(release, kMinTime));
}

double Envelope::Length(double gate) const {
    if (oneShot) return std::max(attack, kMinTime) + std::max(decay, kMinTime);
    return gate + std::max(release, kMinTime);
}

}  // namespace sfxsynth
