#pragma once

#include <cstddef>
#include <vector>

namespace sfxsynth {

// Feedback delay with a softened (low-passed) feedback path: a little room around dry synth notes.
struct Echo {
    double delayBeats = 0.0;
    double feedback = 0.0;  // 0..0.95
    double mix = 0.0;       // level of the echoes against the dry sound
    double damping = 0.3;   // 0: bright repeats, towards 1: dull repeats

    bool IsOn() const { return delayBeats > 0.0 && mix > 0.0; }
    // Adds the echoes after the end of a one-off sound; the buffer grows by the tail.
    void ApplyOnce(std::vector<float>& buffer, std::size_t delaySamples, std::size_t maxTail) const;
    // Treats the buffer as a loop: echoes of the end come back at the start, as when the loop repeats.
    void ApplyLooped(std::vector<float>& buffer, std::size_t delaySamples) const;
};

}  // namespace sfxsynth
