/*
 * Turns a recipe into a finished buffer of samples. Both kinds of clip go through RenderTrack,
 * which renders the notes one by one and hands them to a callback that mixes them in; then come
 * the echo, the removal of any offset and, last, the scaling to the recipe's peak. Music has a
 * fixed length, and whatever runs past its end is wrapped to the start, whereas an effect grows to
 * fit its notes and is then trimmed and faded. The same recipe and seed give the same notes in the
 * same order.
 */
#include "ClipRenderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Pitch.h"

namespace sfxsynth {
namespace {

// These three are in seconds and are multiplied by the sample rate where they are used.
constexpr double kEffectFadeIn = 0.002;
constexpr double kEffectFadeOut = 0.015;
constexpr double kMaxEchoTail = 2.0;

// Scales so that the loudest sample reaches peakDb relative to 1.0; -1 dB gives about 0.891.
// Silence is left alone, as there is no peak to divide by.
void Normalise(std::vector<float>& buffer, double peakDb) {
    float peak = 0.0f;
    for (const float s : buffer) peak = std::max(peak, std::fabs(s));
    if (peak <= 0.0f) return;
    const double scale = std::pow(10.0, peakDb / 20.0) / peak;
    for (float& s : buffer) s = static_cast<float>(s * scale);
}

// Takes the same amount from every sample, so the steps between neighbours, including the one
// across the loop's join, stay as they were.
void RemoveMean(std::vector<float>& buffer) {
    if (buffer.empty()) return;
    const double mean =
        std::accumulate(buffer.begin(), buffer.end(), 0.0) / static_cast<double>(buffer.size());
    for (float& s : buffer) s = static_cast<float>(s - mean);
}

// Renders every note of a track; place(startSample, samples) mixes each into the clip.
template <typename Place>
void RenderTrack(const Track& track, double secondsPerBeat, double endBeat, int transpose, double sampleRate,
                 std::uint32_t& seed, Place place) {
    const double length = track.sequence.lengthBeats;
    // Enough passes to reach endBeat, the last perhaps cut short: from beat 1 to 16 with a length
    // of 4 gives ceil(3.75) = 4. The sequence's length must be above zero.
    const int repeats = track.repeat ? static_cast<int>(std::ceil((endBeat - track.startBeat) / length)) : 1;
    for (int r = 0; r < repeats; ++r) {
        for (const NoteEvent& event : track.sequence.events) {
            const double beat = track.startBeat + r * length + event.startBeat;
            // Only the start of a note is limited. One that begins just before the end is rendered
            // whole, and the callback decides where the rest goes.
            if (beat >= endBeat) continue;
            const double gate = event.lengthBeats * secondsPerBeat * track.gate;
            for (const int midi : event.midis) {
                const double hz = Pitch::Frequency(midi + track.transpose + transpose);
                // The seed is raised through the reference for each note, across tracks, so notes
                // differ in their noise. Adding or moving a note therefore changes the seeds of
                // those after it.
                const auto note =
                    track.instrument.Render(hz, gate, event.velocity * track.gain, sampleRate, ++seed);
                place(static_cast<std::size_t>(std::llround(beat * secondsPerBeat * sampleRate)), note);
            }
        }
    }
}

}  // namespace

std::vector<float> ClipRenderer::RenderMusic(const MusicRecipe& recipe, std::uint32_t seed) const {
    const double secondsPerBeat = 60.0 / recipe.tempo;
    const auto count = static_cast<std::size_t>(std::llround(recipe.LoopSeconds() * sampleRate_));
    std::vector<float> mix(count, 0.0f);
    for (const Track& track : recipe.tracks) {
        RenderTrack(track, secondsPerBeat, recipe.LoopBeats(), recipe.transpose, sampleRate_, seed,
                    [&](std::size_t start, const std::vector<float>& note) {
                        // The modulo carries tails round to the start: in a loop of 88200 samples,
                        // a note begun at 77175 puts its sample 20000 at 8975. A note longer than
                        // the loop goes round more than once.
                        for (std::size_t i = 0; i < note.size(); ++i) mix[(start + i) % count] += note[i];
                    });
    }
    recipe.echo.ApplyLooped(
        mix, static_cast<std::size_t>(std::llround(recipe.echo.delayBeats * secondsPerBeat * sampleRate_)));
    if (recipe.drive > 0.0) {
        float peak = 0.0f;
        for (const float s : mix) peak = std::max(peak, std::fabs(s));
        // The mix is brought to a peak of 1 first, so the amount of distortion depends on drive
        // and not on how many tracks add up. With drive 2 the new peak is tanh(2), about 0.96.
        const double norm = peak > 0.0f ? 1.0 / peak : 1.0;
        for (float& s : mix) s = static_cast<float>(std::tanh(recipe.drive * s * norm));
    }
    // Must come before Normalise, since shifting the samples changes the peak.
    RemoveMean(mix);
    Normalise(mix, recipe.peakDb);
    return mix;
}

std::vector<float> ClipRenderer::RenderEffect(const EffectRecipe& recipe, std::uint32_t seed) const {
    const double secondsPerBeat = 60.0 / recipe.tempo;
    std::vector<float> mix;
    for (const Track& track : recipe.layers) {
        // The end is the layer's own, so even a layer marked as repeating plays a single pass.
        const double endBeat = track.startBeat + track.sequence.lengthBeats;
        RenderTrack(track, secondsPerBeat, endBeat, 0, sampleRate_, seed,
                    [&](std::size_t start, const std::vector<float>& note) {
                        // The buffer grows to the end of the longest note, and the new part starts
                        // as silence.
                        if (mix.size() < start + note.size()) mix.resize(start + note.size(), 0.0f);
                        for (std::size_t i = 0; i < note.size(); ++i) mix[start + i] += note[i];
                    });
    }
    recipe.echo.ApplyOnce(
        mix, static_cast<std::size_t>(std::llround(recipe.echo.delayBeats * secondsPerBeat * sampleRate_)),
        static_cast<std::size_t>(kMaxEchoTail * sampleRate_));

    // A DC blocker: pitch-swept thumps can leave the waveform off centre.
    double prevIn = 0.0, prevOut = 0.0;
    // Puts the corner near 15 Hz; at 44100 samples per second r is about 0.99786. It has to stay
    // below 1 for the filter's memory to fade.
    const double r = 1.0 - 2.0 * 3.14159265358979 * 15.0 / sampleRate_;
    for (float& s : mix) {
        const double out = s - prevIn + r * prevOut;
        // The input has to be kept before s is overwritten below, because the next step needs the
        // unfiltered value.
        prevIn = s;
        prevOut = out;
        s = static_cast<float>(out);
    }

    float peak = 0.0f;
    for (const float s : mix) peak = std::max(peak, std::fabs(s));
    // The floor follows the clip's own peak, so quiet and loud effects are trimmed alike. If all
    // samples are zero the floor is zero too, and the clip ends up empty.
    const float floor = peak * 0.0005f;  // -66 dB: below this the tail is inaudible
    std::size_t end = mix.size();
    while (end > 0 && std::fabs(mix[end - 1]) <= floor) --end;
    mix.resize(end);

    // Done after trimming, which settles where the end is. At 44100 the fades are 88 and 661
    // samples, or the whole clip if it is shorter. Both ramps start from zero, so the first and
    // last samples become exactly zero.
    const auto fadeIn = std::min(mix.size(), static_cast<std::size_t>(kEffectFadeIn * sampleRate_));
    const auto fadeOut = std::min(mix.size(), static_cast<std::size_t>(kEffectFadeOut * sampleRate_));
    for (std::size_t i = 0; i < fadeIn; ++i)
        mix[i] = static_cast<float>(mix[i] * (static_cast<double>(i) / fadeIn));
    for (std::size_t i = 0; i < fadeOut; ++i) {
        mix[mix.size() - 1 - i] =
            static_cast<float>(mix[mix.size() - 1 - i] * (static_cast<double>(i) / fadeOut));
    }
    // Last, because the fades can lower the peak.
    Normalise(mix, recipe.peakDb);
    return mix;
}

}  // namespace sfxsynth
