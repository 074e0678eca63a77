/*
 * Converts note names to MIDI numbers and MIDI numbers to frequencies, with 12 numbers to each
 * doubling.
 */
#include "Pitch.h"

#include <cmath>

namespace sfxsynth {

std::optional<int> Pitch::MidiFromName(std::string_view name) {
    static constexpr int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kOffsets[name[0] - 'A'];
    std::size_t pos = 1;
    if (name[pos] == '#') {
        ++semitone;
        ++pos;
    } else if (name[pos] == 'b') {
        --semitone;
        ++pos;
    }
    bool negative = false;
    if (pos < name.size() && name[pos] == '-') {
        negative = true;
        ++pos;
    }
    // Exactly one digit must remain; a name that ended early fails the length test before its
    // missing character is read.
    if (pos + 1 != name.size() || name[pos] < '0' || name[pos] > '9') return std::nullopt;
    int octave = name[pos] - '0';
    if (negative) octave = -octave;
    // "Bb3" gives (3 + 1) * 12 + 10 = 58.
    return (octave + 1) * 12 + semitone;
}

double Pitch::Frequency(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

}  // namespace sfxsynth
