#pragma once

namespace sfxsynth {

enum class FilterMode { None, LowPass, HighPass, BandPass };

// State-variable filter (trapezoidal integration): stable at any cutoff, so sweeps are safe.
class Filter {
public:
    Filter(FilterMode mode, double sampleRate) : mode_(mode), sampleRate_(sampleRate) {}

    double Process(double x, double cutoffHz, double q);

private:
    FilterMode mode_;
    double sampleRate_;
    double ic1_ = 0.0;
    double ic2_ = 0.0;
    double lastCutoff_ = -1.0;
    double lastQ_ = -1.0;
    double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0, k_ = 0.0;
};

}  // namespace sfxsynth
