#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "Recipe.h"

namespace sfxsynth {

// Every clip's recipe, read from the recipe file (JSON): shared instruments, music loops, effects.
struct RecipeBook {
    int sampleRate = 44100;
    std::map<std::string, MusicRecipe> music;
    std::map<std::string, EffectRecipe> effects;

    // A recipe error names the clip or instrument and the field at fault.
    static std::optional<RecipeBook> Parse(const std::string& jsonText, std::string& error);
    static std::optional<RecipeBook> Load(const std::filesystem::path& path, std::string& error);
};

}  // namespace sfxsynth
