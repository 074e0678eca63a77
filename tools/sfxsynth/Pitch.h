#pragma once

#include <optional>
#include <string_view>

namespace sfxsynth {

// Note names in scientific pitch notation ("C4", "F#5", "Bb3"); A4 = MIDI 69 = 440 Hz.
class Pitch {
public:
    static std::optional<int> MidiFromName(std::string_view name);
    static double Frequency(double midi);
};

}  // namespace sfxsynth
