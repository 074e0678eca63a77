#pragma once

namespace sfxsynth {

enum class Waveform { Sine, Triangle, Square, Saw };

// One band-limited (polyBLEP) oscillator. The phase offset lets a modulator bend the phase (FM).
class Oscillator {
public:
    Oscillator(Waveform wave, double pulseWidth, double startPhase, double sampleRate)
        : wave_(wave), pulseWidth_(pulseWidth), phase_(startPhase), sampleRate_(sampleRate) {}

    // Returns the current sample and advances by one sample at frequency hz.
    double Next(double hz, double phaseOffset = 0.0);

private:
    Waveform wave_;
    double pulseWidth_;
    double phase_;
    double sampleRate_;
};

}  // namespace sfxsynth
