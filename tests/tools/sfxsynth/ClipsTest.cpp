/*
 * Renders the clips named by the sound table from the real recipe file and judges the samples by
 * measurement, not by comparison with stored audio. ClipNames feeds the parameterised suite,
 * Recipes supplies the shared book, and Measure and ExpectSeamless turn samples into the figures
 * that are checked. Music and effects share the level checks, then part ways: music must loop
 * without a jump, effects must start and end near silence. A separate test builds a tiny loop from
 * JSON to pin down how a note wraps round the loop's end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "ClipRenderer.h"
#include "RecipeBook.h"
#include "SynthTool.h"
#include "services/sound/SOUND.h"

namespace sfxsynth {
namespace {

using Quellin::Global::SOUND;

// Loaded on the first call and shared after that. A failed load records a test failure and falls
// back to a default book, so the tests still have an object to look names up in.
const RecipeBook& Recipes() {
    static const RecipeBook book = [] {
        std::string error;
        auto loaded = RecipeBook::Load(SFXSYNTH_RECIPES, error);
        if (!loaded) ADD_FAILURE() << error;
        return loaded.value_or(RecipeBook{});
    }();
    return book;
}

struct Levels {
    double peak = 0.0, rms = 0.0, mean = 0.0;
};

// Needs at least one sample, because the mean and the rms divide by the size; callers check the
// clip's size first.
Levels Measure(const std::vector<float>& x) {
    Levels l;
    double sum = 0.0, squares = 0.0;
    for (const float s : x) {
        l.peak = std::max(l.peak, static_cast<double>(std::fabs(s)));
        sum += s;
        squares += static_cast<double>(s) * s;
    }
    l.mean = sum / static_cast<double>(x.size());
    l.rms = std::sqrt(squares / static_cast<double>(x.size()));
    return l;
}

// The step from the last sample back to the first, against the loop's own sample-to-sample steps.
void ExpectSeamless(const std::vector<float>& loop) {
    std::vector<double> steps;
    for (std::size_t i = 1; i < loop.size(); ++i) steps.push_back(std::fabs(loop[i] - loop[i - 1]));
    std::sort(steps.begin(), steps.end());
    // The limit is the 99.9th percentile of the steps, not the largest, so one harsh step inside
    // the loop cannot excuse a click at the join. With 88200 samples there are 88199 steps and the
    // index is 88110. The 1e-3 floor at the comparison keeps very smooth loops from failing over a
    // tiny difference.
    const double typical = steps[steps.size() * 999 / 1000];
    EXPECT_LE(std::fabs(loop.front() - loop.back()), std::max(typical, 1e-3))
        << "a click where the loop joins";
}

std::vector<std::string> ClipNames() {
    std::vector<std::string> names;
    for (const auto n : SOUND::MusicClipNames()) names.emplace_back(n);
    for (const auto n : SOUND::EffectClipNames()) {
        // An empty name stands for an effect without a clip, so there is no recipe to look for.
        if (!n.empty()) names.emplace_back(n);
    }
    return names;
}

class EveryClip : public testing::TestWithParam<std::string> {};

TEST_P(EveryClip, HasARecipeAndSoundsNormalisedWithoutClipping) {
    const RecipeBook& book = Recipes();
    const std::string& name = GetParam();
    const bool isMusic = book.music.contains(name);
    ASSERT_TRUE(isMusic || book.effects.contains(name)) << "no recipe for " << name;
    const ClipRenderer renderer(book.sampleRate);
    const auto seed = SynthTool::SeedFor(name);
    const auto samples = isMusic ? renderer.RenderMusic(book.music.at(name), seed)
                                 : renderer.RenderEffect(book.effects.at(name), seed);
    ASSERT_FALSE(samples.empty());
    const double seconds = static_cast<double>(samples.size()) / book.sampleRate;
    const Levels l = Measure(samples);

    EXPECT_LE(l.peak, 1.0);
    // A peak of -1 dB is about 0.891 of full scale. A silent clip fails here too, since the
    // logarithm of zero is minus infinity.
    EXPECT_NEAR(20.0 * std::log10(l.peak), -1.0, 0.1) << "peak level";
    EXPECT_GT(l.rms, 0.05) << "too quiet";
    if (isMusic) {
        EXPECT_GE(seconds, 8.0);
        EXPECT_LE(seconds, 20.0);
        ExpectSeamless(samples);
        EXPECT_LT(std::fabs(l.mean), 1e-3) << "DC offset";
    } else {
        EXPECT_GE(seconds, 0.03);
        EXPECT_LE(seconds, 3.0);
        // A short thump is off centre by nature; only a lopsided waveform goes further.
        EXPECT_LT(std::fabs(l.mean), 0.01) << "DC offset";
        EXPECT_LT(std::fabs(samples.front()), 0.01) << "click at the start";
        EXPECT_LT(std::fabs(samples.back()), 0.01) << "click at the end";
    }
}

// The clip name becomes part of the test's name, and GoogleTest accepts only letters, digits and
// underscores there, without duplicates.
INSTANTIATE_TEST_SUITE_P(SoundTable, EveryClip, testing::ValuesIn(ClipNames()),
                         [](const testing::TestParamInfo<std::string>& param) { return param.param; });

TEST(MusicLoop, NotesRingingPastTheEndSoundAtTheStart) {
    std::string error;
    const auto book = RecipeBook::Parse(R"({"music": {"loop": {"tempo": 120, "bars": 1, "tracks": [
        {"instrument": {"wave": "triangle", "attack": 0.01, "sustain": 1.0, "release": 1.0},
         "notes": "-:3.5 A4:0.5", "gate": 1.0}]}}})",
                                        error);
    ASSERT_TRUE(book) << error;
    const auto loop = ClipRenderer(book->sampleRate).RenderMusic(book->music.at("loop"), 1);
    ASSERT_EQ(loop.size(), 2u * 44100u);  // exactly one bar of four beats at 120 per minute
    // The note starts a quarter second before the end and releases for a second after it.
    const std::vector<float> start(loop.begin(), loop.begin() + 4410);
    // These 4410 samples are the first 0.1 s. The one note starts at beat 3.5, or 1.75 s, so sound
    // here can only be its release carried over the end.
    EXPECT_GT(Measure(start).rms, 0.1);
    ExpectSeamless(loop);
    EXPECT_LT(std::fabs(Measure(loop).mean), 1e-4);
}

}  // namespace
}  // namespace sfxsynth
