/*
 * Filters one sample per call, carrying two integrator states between calls, so a Filter must see
 * one continuous signal in order.
 */
#include "Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sfxsynth {

double Filter::Process(double x, double cutoffHz, double q) {
    if (mode_ == FilterMode::None) return x;
    // The tangent is recomputed only on change; the unclamped request is remembered, so a cutoff
    // beyond the limit still compares equal next time.
    if (cutoffHz != lastCutoff_ || q != lastQ_) {
        // Stays below half the sample rate, where the tangent would blow up.
        const double fc = std::clamp(cutoffHz, 10.0, 0.45 * sampleRate_);
        const double g = std::tan(std::numbers::pi * fc / sampleRate_);
        k_ = 1.0 / std::max(q, 0.1);
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
        lastCutoff_ = cutoffHz;
        lastQ_ = q;
    }
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (mode_) {
        case FilterMode::LowPass:
            return v2;
        case FilterMode::HighPass:
            return x - k_ * v1 - v2;
        case FilterMode::BandPass:
            return k_ * v1;  // unit gain at the centre frequency
        case FilterMode::None:
            break;
    }
    return x;
}

}  // namespace sfxsynth
