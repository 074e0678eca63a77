#pragma once

#include <cstdint>
#include <vector>

#include "Recipe.h"

namespace sfxsynth {

// Turns a recipe into finished mono samples: mixed, free of DC, peak-normalised.
class ClipRenderer {
public:
    explicit ClipRenderer(double sampleRate) : sampleRate_(sampleRate) {}

    // Exactly one loop long; notes ringing past the end sound at the start, so the loop has no seam.
    std::vector<float> RenderMusic(const MusicRecipe& recipe, std::uint32_t seed) const;
    // Trimmed after its last audible sample, with short fades so it starts and stops without a click.
    std::vector<float> RenderEffect(const EffectRecipe& recipe, std::uint32_t seed) const;

private:
    double sampleRate_;
};

}  // namespace sfxsynth
