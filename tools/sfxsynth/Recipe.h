#pragma once

#include <vector>

#include "Echo.h"
#include "Instrument.h"
#include "NoteSequence.h"

namespace sfxsynth {

// One instrument playing one line of notes.
struct Track {
    Instrument instrument;
    NoteSequence sequence;
    double gain = 1.0;
    int transpose = 0;       // semitones
    double gate = 0.9;       // part of each note's length that it is held
    double startBeat = 0.0;  // where the line begins
    bool repeat = true;      // music: repeat the line until the loop is full
};

// A music loop: its length is exactly bars x beatsPerBar beats, and it repeats without a seam.
struct MusicRecipe {
    double tempo = 120.0;
    int bars = 8;
    int beatsPerBar = 4;
    int transpose = 0;
    double drive = 0.0;  // gentle saturation of the whole mix, to tame drum peaks
    double peakDb = -1.0;
    Echo echo;
    std::vector<Track> tracks;

    double LoopBeats() const { return static_cast<double>(bars * beatsPerBar); }
    double LoopSeconds() const { return LoopBeats() * 60.0 / tempo; }
};

// A one-off effect: its layers play once (beats count seconds at the default tempo of 60).
struct EffectRecipe {
    double tempo = 60.0;
    double peakDb = -1.0;
    Echo echo;
    std::vector<Track> layers;
};

}  // namespace sfxsynth
