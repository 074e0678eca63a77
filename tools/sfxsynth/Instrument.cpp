/*
 * Renders one note sample by sample: detuned oscillators, optionally phase-modulated, are blended
 * with noise, then pass through filter, saturation, envelope and tremolo in that order. The
 * envelope sets the buffer's length, and slow controls are refreshed once per block of samples
 * while the audio path runs on each one. All randomness comes from generators derived from the
 * caller's seed, so equal arguments give equal samples.
 */
#include "Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Noise.h"

namespace sfxsynth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Smooth random level in [0, 1] that changes about hz times a second.
class WanderingLevel {
public:
    WanderingLevel(std::uint32_t seed, double hz) : noise_(seed), hz_(hz) {
        from_ = Next01();
        to_ = Next01();
    }
    // Moves forward only: t must not decrease between calls, because levels already passed are
    // dropped.
    double At(double t) {
        const double pos = t * hz_;
        while (pos >= static_cast<double>(index_ + 1)) {
            ++index_;
            from_ = to_;
            to_ = Next01();
        }
        const double frac = pos - static_cast<double>(index_);
        const double s = 0.5 - 0.5 * std::cos(std::numbers::pi * frac);
        return from_ + (to_ - from_) * s;
    }

private:
    double Next01() { return 0.5 + 0.5 * noise_.Next(); }
    Noise noise_;
    double hz_;
    long index_ = 0;
    double from_ = 0.0;
    double to_ = 0.0;
};

}  // namespace

std::vector<float> Instrument::Render(double hz, double gate, double velocity, double sampleRate,
                                      std::uint32_t seed) const {
    const double length = envelope.Length(gate);
    const auto count = static_cast<std::size_t>(std::ceil(length * sampleRate));
    std::vector<float> out(count);

    // Noise, start phases and wander each have their own generator, so drawing from one doesn't
    // shift the others.
    Noise noise(seed * 2654435761u + 1u);
    Noise phases(seed + 7u);
    const int voiceCount = std::max(voices, 1);
    std::vector<Oscillator> carriers;
    std::vector<Oscillator> modulators;
    std::vector<double> detune;
    for (int v = 0; v < voiceCount; ++v) {
        const double start = voiceCount > 1 ? 0.5 + 0.5 * phases.Next() : 0.0;
        carriers.emplace_back(wave, pulseWidth, start, sampleRate);
        modulators.emplace_back(Waveform::Sine, 0.5, 0.0, sampleRate);
        const double spread = voiceCount > 1 ? 2.0 * v / (voiceCount - 1) - 1.0 : 0.0;
        // Three voices at 20 cents get spreads -1, 0 and 1, so they sound 10 cents flat, in tune
        // and 10 cents sharp.
        detune.push_back(std::pow(2.0, spread * detuneCents / 2.0 / 1200.0));
    }
    // Voices with unrelated phases add in power, so dividing by the root keeps the loudness
    // roughly level.
    const double voiceGain = 1.0 / std::sqrt(static_cast<double>(voiceCount));
    Filter filt(filter, sampleRate);
    WanderingLevel wander(seed + 13u, std::max(tremoloHz, 0.1));
    const double sweepGate = envelope.oneShot ? length : std::max(gate, 1e-3);
    // Scales the curve so that an input of 1 still comes out as 1.
    const double driveNorm = drive > 0.0 ? 1.0 / std::tanh(drive) : 1.0;

    // Pitch, FM depth and cutoff move slowly: update them every few samples, not every sample.
    constexpr std::size_t kControlEvery = 16;
    const bool pitchMoves = pitchStart != 0.0 || pitchSlide != 0.0 || vibratoCents != 0.0;
    double f = hz;
    double index = 0.0;
    double fc = cutoff;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        if (i % kControlEvery == 0) {
            if (pitchMoves) {
                double semis = pitchStart * std::exp(-t / std::max(pitchTime, 1e-4)) +
                               pitchSlide * std::min(t / sweepGate, 1.0);
                if (vibratoCents != 0.0) semis += vibratoCents / 100.0 * std::sin(kTwoPi * vibratoHz * t);
                f = hz * std::exp2(semis / 12.0);
            }
            if (fmRatio > 0.0) {
                index = fmIndex * (fmDecay > 0.0 ? std::exp(-t / fmDecay) : 1.0);
                // Sidebands reach about (index + 1) x the modulator; keep them below Nyquist.
                index = std::min(index, std::max(0.0, 0.45 * sampleRate / (fmRatio * f) - 1.0));
            }
            // Equal ratios in equal times: going from 200 to 800 Hz, the halfway point is 400.
            if (cutoffEnd > 0.0) fc = cutoff * std::pow(cutoffEnd / cutoff, std::min(t / length, 1.0));
        }

        double tone = 0.0;
        if (noiseMix < 1.0) {
            for (std::size_t v = 0; v < carriers.size(); ++v) {
                const double fv = f * detune[v];
                // The index is in radians and the oscillator's offset in cycles, hence the
                // division.
                const double offset = fmRatio > 0.0 ? index * modulators[v].Next(fv * fmRatio) / kTwoPi : 0.0;
                tone += carriers[v].Next(fv, offset);
            }
            tone *= voiceGain;
        }
        double x = tone * (1.0 - noiseMix) + (noiseMix > 0.0 ? noise.Next() * noiseMix : 0.0);

        x = filt.Process(x, fc, resonance);
        // Saturation comes before the envelope, so its amount doesn't change as the note fades.
        if (drive > 0.0) x = std::tanh(drive * x) * driveNorm;

        double amp = envelope.Level(t, gate) * velocity * gain;
        if (tremoloDepth > 0.0) {
            const double lfo = tremoloRandom ? wander.At(t) : 0.5 - 0.5 * std::cos(kTwoPi * tremoloHz * t);
            amp *= 1.0 - tremoloDepth * lfo;
        }
        out[i] = static_cast<float>(x * amp);
    }
    return out;
}

}  // namespace sfxsynth
