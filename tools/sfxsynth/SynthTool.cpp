/*
 * Checks that the recipe book and the game's sound table agree, then renders each recipe and
 * writes it out as a mono WAV file. The check comes before any disk access, so a mismatch leaves
 * the output folder untouched. Music is written before effects, and the first failure ends the run
 * with its reason in error, leaving earlier files in place.
 */
#include "SynthTool.h"

#include <algorithm>

#include "ClipRenderer.h"
#include "WavWriter.h"
#include "services/sound/SOUND.h"

namespace sfxsynth {
namespace {

using Quellin::Global::SOUND;

template <typename Names, typename Recipes>
bool CheckKind(const Names& names, const Recipes& recipes, const char* kind, std::string& error) {
    for (const std::string_view name : names) {
        // An empty name in the table needs no recipe.
        if (!name.empty() && !recipes.contains(std::string(name))) {
            error = std::string("no ") + kind + " recipe for clip \"" + std::string(name) + "\"";
            return false;
        }
    }
    // The reverse pass catches recipes left over or misspelt, which the first pass can't see.
    for (const auto& [name, unused] : recipes) {
        if (std::find(names.begin(), names.end(), std::string_view(name)) == names.end()) {
            error = std::string(kind) + " recipe \"" + name + "\" is not a clip of the sound table";
            return false;
        }
    }
    return true;
}

}  // namespace

bool SynthTool::CheckCoverage(const RecipeBook& book, std::string& error) {
    return CheckKind(SOUND::MusicClipNames(), book.music, "music", error) &&
           CheckKind(SOUND::EffectClipNames(), book.effects, "effect", error);
}

std::uint32_t SynthTool::SeedFor(const std::string& clip) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    // The cast stops bytes above 0x7F from sign-extending into the upper bits of the hash; the
    // multiplication wraps modulo 2^32.
    for (const char c : clip) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

bool SynthTool::Run(const RecipeBook& book, const std::filesystem::path& root, std::string& error) {
    if (!CheckCoverage(book, error)) return false;
    std::error_code ec;
    for (const char* dir : {"BGM", "SFX"}) {
        std::filesystem::create_directories(root / dir, ec);
        // A folder that already exists sets no error, so ec is tested rather than the return
        // value.
        if (ec) {
            error = "cannot create " + (root / dir).string() + ": " + ec.message();
            return false;
        }
    }
    const ClipRenderer renderer(book.sampleRate);
    for (const auto& [name, recipe] : book.music) {
        const auto samples = renderer.RenderMusic(recipe, SeedFor(name));
        if (!WavWriter::Write(root / "BGM" / (name + ".wav"), samples, book.sampleRate, 1, error))
            return false;
    }
    for (const auto& [name, recipe] : book.effects) {
        const auto samples = renderer.RenderEffect(recipe, SeedFor(name));
        if (!WavWriter::Write(root / "SFX" / (name + ".wav"), samples, book.sampleRate, 1, error))
            return false;
    }
    return true;
}

}  // namespace sfxsynth
