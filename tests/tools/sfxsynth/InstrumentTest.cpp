/*
 * Checks the building blocks of a sound apart from any recipe: the instrument that renders one
 * note, the filter and the echo. Instruments are rendered directly and judged by length, edges and
 * repeatability, the filter is fed plain sines, and the echo is fed single impulses whose repeats
 * can be worked out by hand. Filter gains are measured through Rms once the start-up has passed.
 */
#include "Instrument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Echo.h"
#include "Filter.h"

namespace sfxsynth {
namespace {

constexpr double kRate = 44100.0;

// The samples before `from` are left out so that a settling filter does not colour the result.
// `from` must be below the size, because the count is an unsigned subtraction used as the divisor.
double Rms(const std::vector<double>& x, std::size_t from) {
    double sum = 0.0;
    for (std::size_t i = from; i < x.size(); ++i) sum += x[i] * x[i];
    return std::sqrt(sum / static_cast<double>(x.size() - from));
}

TEST(Instrument, NotesStartAndEndAtSilenceSoTheyDoNotClick) {
    Instrument held;  // sustained sine
    Instrument square;
    square.wave = Waveform::Square;
    square.envelope.oneShot = true;
    square.envelope.decay = 0.1;
    Instrument noise;
    noise.noiseMix = 1.0;
    noise.filter = FilterMode::BandPass;
    noise.cutoff = 800.0;
    noise.cutoffEnd = 4000.0;
    Instrument fm;
    fm.fmRatio = 3.5;
    fm.fmIndex = 4.0;
    fm.drive = 2.0;
    fm.envelope.attack = 0.0;  // even "no attack" gets a short ramp
    // The four instruments cover different routes through Render: a held note, a one-shot, noise
    // with a moving cutoff, and FM with drive. The peak check keeps an instrument that renders
    // silence from passing the edge checks.
    for (const Instrument* inst : {&held, &square, &noise, &fm}) {
        const auto s = inst->Render(440.0, 0.2, 1.0, kRate, 1);
        ASSERT_GT(s.size(), 100u);
        EXPECT_LT(std::fabs(s.front()), 1e-3);
        EXPECT_LT(std::fabs(s.back()), 1e-3);
        float peak = 0.0f;
        for (const float v : s) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.2f);
    }
}

// The held note lasts 0.5 s of gate plus 0.3 s of release, about 35280 samples. The one-shot lasts
// attack plus decay, 0.1 s or about 4410 samples, even though its gate is 5 s.
TEST(Instrument, LengthIsGatePlusReleaseOrTheOneShotDecay) {
    Instrument held;
    held.envelope.release = 0.3;
    EXPECT_EQ(held.Render(440.0, 0.5, 1.0, kRate, 1).size(),
              static_cast<std::size_t>(std::ceil(0.8 * kRate)));
    Instrument hit;
    hit.envelope.oneShot = true;
    hit.envelope.attack = 0.01;
    hit.envelope.decay = 0.09;
    EXPECT_EQ(hit.Render(440.0, 5.0, 1.0, kRate, 1).size(), static_cast<std::size_t>(std::ceil(0.1 * kRate)));
}

TEST(Instrument, SameSeedSameNoiseAndDifferentSeedsDiffer) {
    Instrument noise;
    noise.noiseMix = 1.0;
    // Exact equality is intended: clips can only be reproduced if the noise depends on the seed
    // and on nothing left over from an earlier render.
    EXPECT_EQ(noise.Render(440.0, 0.05, 1.0, kRate, 5), noise.Render(440.0, 0.05, 1.0, kRate, 5));
    EXPECT_NE(noise.Render(440.0, 0.05, 1.0, kRate, 5), noise.Render(440.0, 0.05, 1.0, kRate, 6));
}

TEST(Filter, PassesItsBandAndAttenuatesTheRest) {
    struct Case {
        FilterMode mode;
        double cutoff;
        double toneHz;
        double minGain, maxGain;
    };
    // Low-pass and high-pass get one tone well inside the band and one well outside, at least
    // three octaves from the cutoff. Band-pass is tried at its centre and a decade above, with a
    // looser limit there. With no filter the tone must pass unchanged although it lies above the
    // cutoff.
    const Case cases[] = {
        {FilterMode::LowPass, 1000.0, 100.0, 0.95, 1.05},   {FilterMode::LowPass, 1000.0, 8000.0, 0.0, 0.03},
        {FilterMode::HighPass, 1000.0, 8000.0, 0.95, 1.05}, {FilterMode::HighPass, 1000.0, 100.0, 0.0, 0.03},
        {FilterMode::BandPass, 1000.0, 1000.0, 0.95, 1.05}, {FilterMode::BandPass, 1000.0, 10000.0, 0.0, 0.2},
        {FilterMode::None, 1000.0, 10000.0, 0.99, 1.01},
    };
    for (const auto& c : cases) {
        // A new filter for each case, so no state carries over from the previous tone.
        Filter f(c.mode, kRate);
        std::vector<double> in, out;
        for (int i = 0; i < 22050; ++i) {
            in.push_back(std::sin(2.0 * std::numbers::pi * c.toneHz * i / kRate));
            out.push_back(f.Process(in.back(), c.cutoff, 0.707));
        }
        // Both sides skip the first 0.1 s of the half second and cover the same window, so the
        // sine's own level cancels out and the ratio is the settled gain.
        const double gain = Rms(out, 4410) / Rms(in, 4410);
        EXPECT_GE(gain, c.minGain) << static_cast<int>(c.mode) << " at " << c.toneHz << " Hz";
        EXPECT_LE(gain, c.maxGain) << static_cast<int>(c.mode) << " at " << c.toneHz << " Hz";
    }
}

// A looped echo must sound as if the loop had been playing for ever: compare with the echo of
// many plain repeats of the loop.
TEST(Echo, LoopedEchoEqualsTheSettledEchoOfARepeatingLoop) {
    const std::size_t n = 1000;
    std::vector<float> loop(n, 0.0f);
    loop[900] = 1.0f;  // near the end, so its echoes fall into the next repeat
    loop[10] = -0.5f;
    Echo echo;
    echo.delayBeats = 1.0;
    echo.feedback = 0.6;
    echo.mix = 0.5;
    echo.damping = 0.3;
    // 370 does not divide 1000, so successive echoes land on different samples each time they go
    // round the loop.
    const std::size_t delay = 370;

    std::vector<float> looped = loop;
    echo.ApplyLooped(looped, delay);

    // The last repeat starts at sample 39000, after about 105 delays. With feedback 0.6 whatever
    // was missing at the start has shrunk to almost nothing by then, so that repeat stands for a
    // loop that has always been playing.
    const int repeats = 40;
    std::vector<float> played;
    for (int r = 0; r < repeats; ++r) played.insert(played.end(), loop.begin(), loop.end());
    echo.ApplyOnce(played, delay, 0);
    for (std::size_t i = 0; i < n; ++i) {
        ASSERT_NEAR(looped[i], played[(repeats - 1) * n + i], 1e-4) << "sample " << i;
    }
    // The impulse at 900 echoes at 1270, which is sample 270 of the next pass.
    EXPECT_GT(std::fabs(looped[(900 + delay) % n]), 0.1f);  // the first echo wrapped to the start
}

TEST(Echo, OneOffEchoAddsATailThatDiesAway) {
    std::vector<float> sound(100, 0.0f);
    sound[0] = 1.0f;
    Echo echo;
    echo.delayBeats = 1.0;
    echo.feedback = 0.5;
    echo.mix = 1.0;
    echo.damping = 0.0;
    echo.ApplyOnce(sound, 100, 100000);
    ASSERT_GT(sound.size(), 100u * 5);
    EXPECT_NEAR(sound[100], 1.0f, 1e-6);  // first repeat
    EXPECT_NEAR(sound[200], 0.5f, 1e-6);  // then halved each time
    // Halving from 1.0 first drops below this limit at 0.5 to the ninth, about 0.00195, so the
    // tail may stop only after roughly ten repeats.
    EXPECT_LT(std::fabs(sound.back()), 2e-3f);
}

}  // namespace
}  // namespace sfxsynth
