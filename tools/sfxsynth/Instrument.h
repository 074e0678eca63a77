#pragma once

#include <cstdint>
#include <vector>

#include "Envelope.h"
#include "Filter.h"
#include "Oscillator.h"

namespace sfxsynth {

// The sound of one note: oscillator voices and noise, pitch movement, filter sweep, envelope.
struct Instrument {
    Waveform wave = Waveform::Sine;
    double pulseWidth = 0.5;
    int voices = 1;            // detuned copies, for a fuller sound
    double detuneCents = 0.0;  // spread between the outermost voices
    double noiseMix = 0.0;     // 0: pure tone, 1: pure noise
    // Phase modulation by a sine at fmRatio x the note; its depth falls with time constant fmDecay.
    double fmRatio = 0.0;
    double fmIndex = 0.0;
    double fmDecay = 0.0;  // 0: constant depth
    Envelope envelope;
    // Pitch in semitones: starts pitchStart above the note and settles over pitchTime (a drum's
    // thump), and glides pitchSlide over the note's gate.
    double pitchStart = 0.0;
    double pitchTime = 0.05;
    double pitchSlide = 0.0;
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
    FilterMode filter = FilterMode::None;
    double cutoff = 20000.0;
    double cutoffEnd = 0.0;  // 0: no sweep; else the cutoff moves exponentially to this by the end
    double resonance = 0.707;
    double tremoloHz = 0.0;
    double tremoloDepth = 0.0;
    bool tremoloRandom = false;  // a wandering level instead of a regular one (crowds)
    double drive = 0.0;          // soft saturation
    double gain = 1.0;

    // Renders one note of frequency hz held for gate seconds, until its envelope is silent.
    std::vector<float> Render(double hz, double gate, double velocity, double sampleRate,
                              std::uint32_t seed) const;
};

}  // namespace sfxsynth
