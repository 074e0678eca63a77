/*
 * Checks the two small notations that recipes use for timing, and the pitch names they rest on.
 * Note text and drum patterns both become events with a start, a length, pitches and a velocity,
 * counted in beats, so tempo plays no part here. Refused input must give no sequence and, for
 * notes, an error that helps to find the bad token.
 */
#include "NoteSequence.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Pitch.h"

namespace sfxsynth {
namespace {

// The numbers follow 12 * (octave + 1) + semitone: C4 is 60 and C-1 is 0. A flat may cross the
// octave, so Cb4 equals B3 at 59. Note 81 is twelve semitones above 69 and doubles 440 Hz.
TEST(Pitch, NamesMapToMidiNumbers) {
    struct Case {
        const char* name;
        int midi;
    };
    const Case cases[] = {{"A4", 69},  {"C4", 60}, {"C#4", 61}, {"Db4", 61}, {"B3", 59},
                          {"Cb4", 59}, {"E5", 76}, {"G#2", 44}, {"C-1", 0},  {"A1", 33}};
    for (const auto& c : cases) {
        EXPECT_EQ(Pitch::MidiFromName(c.name), c.midi) << c.name;
    }
    EXPECT_DOUBLE_EQ(Pitch::Frequency(69), 440.0);
    EXPECT_NEAR(Pitch::Frequency(60), 261.6256, 1e-3);
    EXPECT_NEAR(Pitch::Frequency(81), 880.0, 1e-9);
}

// The octave is required and has one digit, letters are upper case from A to G, and nothing may
// follow the octave.
TEST(Pitch, MalformedNamesAreRejected) {
    for (const char* bad : {"", "A", "H4", "a4", "C#", "C44", "C4#", "-", "C x"}) {
        EXPECT_FALSE(Pitch::MidiFromName(bad).has_value()) << bad;
    }
}

TEST(NoteSequence, NotesChordsRestsAndVelocitiesAreTimedInBeats) {
    std::string error;
    // Worked through: E5 fills beats 0 to 1, the chord 1 to 3, the rest 3 to 3.5, G5 3.5 to 4 and
    // A4 4 to 5. The bar mark and the line break take no time.
    const auto seq = NoteSequence::FromNotes("E5 | C4+E4+G4:2 -:0.5 G5:0.5@0.6\n A4", 1.0, error);
    ASSERT_TRUE(seq) << error;
    ASSERT_EQ(seq->events.size(), 4u);
    EXPECT_DOUBLE_EQ(seq->events[0].startBeat, 0.0);
    EXPECT_DOUBLE_EQ(seq->events[0].lengthBeats, 1.0);  // the default step
    EXPECT_EQ(seq->events[1].midis, (std::vector<int>{60, 64, 67}));
    EXPECT_DOUBLE_EQ(seq->events[1].startBeat, 1.0);
    EXPECT_DOUBLE_EQ(seq->events[2].startBeat, 3.5);  // after the rest
    EXPECT_DOUBLE_EQ(seq->events[2].velocity, 0.6);
    EXPECT_DOUBLE_EQ(seq->events[3].startBeat, 4.0);
    EXPECT_DOUBLE_EQ(seq->lengthBeats, 5.0);
}

TEST(NoteSequence, TrailingRestCountsInTheLength) {
    std::string error;
    const auto seq = NoteSequence::FromNotes("C5:0.5 -:1.5", 1.0, error);
    ASSERT_TRUE(seq) << error;
    EXPECT_EQ(seq->events.size(), 1u);
    EXPECT_DOUBLE_EQ(seq->lengthBeats, 2.0);
}

TEST(NoteSequence, BadTokensAreReportedWithTheToken) {
    for (const char* bad : {"C5 X5", "C5:0", "C5:-1", "C5:abc", "C5+:1", "C5@0", ""}) {
        // A fresh string for each case, so a message from an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(NoteSequence::FromNotes(bad, 1.0, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    std::string error;
    NoteSequence::FromNotes("C5 Q5:1", 1.0, error);
    EXPECT_NE(error.find("Q5:1"), std::string::npos) << error;
}

TEST(NoteSequence, PatternHitsSoftHitsAndRestsFollowTheSteps) {
    std::string error;
    // Eight steps of a quarter beat make 2 beats. The hits fall on steps 0, 2 and 6, hence 0, 0.5
    // and 1.5; spaces and bar marks are not steps.
    const auto seq = NoteSequence::FromPattern("x.o. | ..x.", 0.25, 33, error);
    ASSERT_TRUE(seq) << error;
    ASSERT_EQ(seq->events.size(), 3u);
    EXPECT_DOUBLE_EQ(seq->events[0].startBeat, 0.0);
    EXPECT_DOUBLE_EQ(seq->events[1].startBeat, 0.5);
    EXPECT_DOUBLE_EQ(seq->events[1].velocity, 0.5);
    EXPECT_DOUBLE_EQ(seq->events[2].startBeat, 1.5);
    EXPECT_EQ(seq->events[2].midis, std::vector<int>{33});
    EXPECT_DOUBLE_EQ(seq->lengthBeats, 2.0);

    // An upper-case X is refused instead of being read as a hit, and so is a pattern without any
    // step.
    EXPECT_FALSE(NoteSequence::FromPattern("x.X.", 0.25, 33, error));
    EXPECT_FALSE(NoteSequence::FromPattern(" | ", 0.25, 33, error));
}

}  // namespace
}  // namespace sfxsynth
