#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sfxsynth {

// One note or chord of a track, timed in beats.
struct NoteEvent {
    double startBeat = 0.0;
    double lengthBeats = 0.0;
    std::vector<int> midis;  // several for a chord
    double velocity = 1.0;
};

// A track's notes as written in a recipe, and its length in beats (rests included).
struct NoteSequence {
    std::vector<NoteEvent> events;
    double lengthBeats = 0.0;

    // Tokens separated by spaces: "E5" (one step long), "E5:0.5" (half a beat), "C4+E4+G4:2"
    // (a chord), "-:1" (a rest), "G5:1@0.6" (softer); a lone "|" marks a bar and is skipped.
    static std::optional<NoteSequence> FromNotes(std::string_view text, double step, std::string& error);
    // A drum line: one character per step; 'x' hits, 'o' hits softly, '.' rests; spaces and '|'
    // are skipped. Every hit plays midi.
    static std::optional<NoteSequence> FromPattern(std::string_view pattern, double step, int midi,
                                                   std::string& error);
};

}  // namespace sfxsynth
