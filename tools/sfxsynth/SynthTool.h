#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "RecipeBook.h"

namespace sfxsynth {

// Writes every clip of the game's sound table: <root>/BGM/<clip>.wav and <root>/SFX/<clip>.wav.
class SynthTool {
public:
    // Every named clip of the table needs a recipe of its kind, and every recipe a clip that plays it.
    static bool CheckCoverage(const RecipeBook& book, std::string& error);
    static bool Run(const RecipeBook& book, const std::filesystem::path& root, std::string& error);
    // The same seed for a clip in every build, so the files only change when a recipe does.
    static std::uint32_t SeedFor(const std::string& clip);
};

}  // namespace sfxsynth
