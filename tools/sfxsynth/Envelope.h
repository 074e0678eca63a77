#pragma once

namespace sfxsynth {

// ADSR envelope. Decay and release reach exactly zero at their end (about -40 dB just before),
// so a note never stops with a click. A one-shot envelope ignores the gate: attack, then decay.
struct Envelope {
    double attack = 0.005;
    double decay = 0.2;
    double sustain = 0.7;
    double release = 0.1;
    bool oneShot = false;

    double Level(double t, double gate) const;
    // Seconds from the note's start until the envelope is silent.
    double Length(double gate) const;
};

}  // namespace sfxsynth
