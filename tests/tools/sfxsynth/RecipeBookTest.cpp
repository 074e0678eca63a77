/*
 * Feeds small JSON texts to the recipe parser and checks both what it builds and how it refuses
 * mistakes. Good recipes are followed through to the finished instruments, tracks and sequences,
 * including inherited and default values. Bad ones must give no book and an error naming the spot,
 * because someone editing recipes by hand has only that message to go by.
 */
#include "RecipeBook.h"

#include <gtest/gtest.h>

#include <string>

namespace sfxsynth {
namespace {

// Both arguments are raw JSON pasted into place: `instruments` holds the members of an object and
// may be empty, while `layer` may hold several layers separated by commas.
std::string OneEffect(const std::string& instruments, const std::string& layer) {
    return R"({"instruments": {)" + instruments + R"(}, "effects": {"coin": {"layers": [)" + layer + "]}}}";
}

TEST(RecipeBook, NamedInstrumentsBuildOnTheirBaseAndTracksOverrideInline) {
    std::string error;
    const auto book = RecipeBook::Parse(
        OneEffect(R"("soft": {"wave": "square", "decay": 0.4, "cutoff": 900, "filter": "lowpass"},
                    "softer": {"base": "soft", "gain": 0.5})",
                  R"({"instrument": "softer", "notes": "C5 E5:0.5"},
                     {"instrument": {"base": "soft", "decay": 0.1}, "notes": "G5", "start": 0.25, "gate": 1})"),
        error);
    ASSERT_TRUE(book) << error;
    const auto& layers = book->effects.at("coin").layers;
    ASSERT_EQ(layers.size(), 2u);
    // The wave, filter and decay reach the first layer through two steps, from "soft" to "softer"
    // to the layer, and only the gain comes from "softer" itself.
    EXPECT_EQ(layers[0].instrument.wave, Waveform::Square);
    EXPECT_EQ(layers[0].instrument.filter, FilterMode::LowPass);
    EXPECT_DOUBLE_EQ(layers[0].instrument.envelope.decay, 0.4);
    EXPECT_DOUBLE_EQ(layers[0].instrument.gain, 0.5);
    // C5 takes the default step of one beat and E5 half a beat, giving 1.5.
    EXPECT_DOUBLE_EQ(layers[0].sequence.lengthBeats, 1.5);
    // The inline decay of 0.1 replaces the base's 0.4, while the cutoff that was not mentioned
    // stays at 900.
    EXPECT_DOUBLE_EQ(layers[1].instrument.envelope.decay, 0.1);
    EXPECT_DOUBLE_EQ(layers[1].instrument.cutoff, 900.0);
    EXPECT_DOUBLE_EQ(layers[1].startBeat, 0.25);
    EXPECT_DOUBLE_EQ(layers[1].gate, 1.0);
    // The JSON gives no rate, so this is the default.
    EXPECT_EQ(book->sampleRate, 44100);
}

TEST(RecipeBook, MusicReadsItsFormAndDrumPatterns) {
    std::string error;
    const auto book = RecipeBook::Parse(R"({"music": {"loop": {"tempo": 150, "bars": 2, "transpose": 2,
        "echo": {"delay": 0.75, "feedback": 0.3, "mix": 0.2},
        "tracks": [{"instrument": {"wave": "sine"}, "pattern": ["x...", "x.x."], "pitch": "A1"},
                   {"instrument": {"wave": "saw"}, "notes": ["C4 D4", "E4:2"], "step": 0.5}]}}})",
                                        error);
    ASSERT_TRUE(book) << error;
    const MusicRecipe& m = book->music.at("loop");
    // Two bars of four beats are 8 beats, which at 150 per minute last 3.2 s.
    EXPECT_DOUBLE_EQ(m.LoopSeconds(), 8 * 60.0 / 150.0);
    EXPECT_EQ(m.transpose, 2);
    EXPECT_DOUBLE_EQ(m.echo.delayBeats, 0.75);
    ASSERT_EQ(m.tracks.size(), 2u);
    // The array's strings are joined into one pattern, so "x..." and "x.x." give three hits over
    // eight steps.
    EXPECT_EQ(m.tracks[0].sequence.events.size(), 3u);
    EXPECT_EQ(m.tracks[0].sequence.events[0].midis, std::vector<int>{33});
    EXPECT_DOUBLE_EQ(m.tracks[0].sequence.lengthBeats, 2.0);  // 8 steps of a quarter beat
    // The step of 0.5 is the length of notes without their own: C4 and D4 take half a beat each
    // and E4 its own 2, making 3.
    EXPECT_DOUBLE_EQ(m.tracks[1].sequence.lengthBeats, 3.0);
}

TEST(RecipeBook, MistakesAreRefusedWithWhereTheyAre) {
    struct Case {
        std::string json;
        std::string mentions;
    };
    // Each entry pairs a faulty text with a piece of the expected message, so rewording an error
    // in the parser can break this test. The two instruments based on each other must end in an
    // error, not in endless recursion. The music entry also has an empty track list, yet the tempo
    // is what must be reported.
    const Case cases[] = {
        {OneEffect("", R"({"instrument": {"wav": "sine"}, "notes": "C5"})"), "unknown field \"wav\""},
        {OneEffect("", R"({"instrument": "nothing", "notes": "C5"})"), "no instrument \"nothing\""},
        {OneEffect("", R"({"instrument": {"wave": "sine"}, "notes": "C5 Z9"})"), "Z9"},
        {OneEffect("", R"({"instrument": {"wave": "buzz"}, "notes": "C5"})"), "unknown wave"},
        {OneEffect("", R"({"instrument": {"decay": -1}, "notes": "C5"})"),
         "effects.coin.layers[0].instrument.decay"},
        {OneEffect("", R"({"instrument": {"voices": 2.5}, "notes": "C5"})"), "whole number"},
        {OneEffect("", R"({"instrument": {}, "notes": "C5", "pattern": "x"})"), "either"},
        {OneEffect("", R"({"notes": "C5"})"), "missing \"instrument\""},
        {OneEffect(R"("a": {"base": "b"}, "b": {"base": "a"})", R"({"instrument": "a", "notes": "C5"})"),
         "builds on itself"},
        {R"({"effects": {"coin": {"layers": []}}})", "non-empty"},
        {R"({"music": {"x": {"tempo": 0, "tracks": []}}})", "music.x.tempo"},
        {R"({"sampelRate": 44100})", "unknown field \"sampelRate\""},
        {R"({"effects": )", "not valid JSON"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(RecipeBook::Parse(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << "error \"" << error << "\" for " << c.json;
    }
}

TEST(RecipeBook, LoadNamesAMissingFile) {
    std::string error;
    EXPECT_FALSE(RecipeBook::Load("/nonexistent/recipes.json", error));
    // The path has to appear in the message, since nothing else tells the user which file was
    // looked for.
    EXPECT_NE(error.find("/nonexistent/recipes.json"), std::string::npos) << error;
}

}  // namespace
}  // namespace sfxsynth
