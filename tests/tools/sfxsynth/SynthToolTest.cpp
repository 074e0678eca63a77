/*
 * Holds the sound table, the recipe file and the tool that joins them to one another. The table's
 * names must be distinct, the recipes must cover exactly those names and in the right kind, and a
 * full run must leave one WAV file for each named clip. The tests start from the real recipes and
 * damage copies of them to see that the tool refuses.
 */
#include "SynthTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "services/sound/SOUND.h"
#include "support/TempDir.h"

namespace sfxsynth {
namespace {

using Quellin::Global::SOUND;

// Returned by value, so each test can erase or add recipes without affecting another.
RecipeBook RealRecipes() {
    std::string error;
    auto book = RecipeBook::Load(SFXSYNTH_RECIPES, error);
    EXPECT_TRUE(book) << error;
    return book.value_or(RecipeBook{});
}

TEST(SoundTable, ClipNamesAreDistinctAndOnlyTheSilentEffectIsEmpty) {
    // One set for music and effects together, so a name used in both kinds is caught as well.
    std::set<std::string_view> seen;
    int empty = 0;
    for (const auto n : SOUND::MusicClipNames()) EXPECT_TRUE(seen.insert(n).second) << n;
    for (const auto n : SOUND::EffectClipNames()) {
        if (n.empty()) {
            ++empty;
            continue;
        }
        EXPECT_TRUE(seen.insert(n).second) << n;
    }
    EXPECT_EQ(empty, 1);
    EXPECT_EQ(std::string_view(SOUND::SFX_POPUP1), "");
}

TEST(SynthTool, RecipesMustMatchTheSoundTableExactly) {
    const RecipeBook book = RealRecipes();
    std::string error;
    EXPECT_TRUE(SynthTool::CheckCoverage(book, error)) << error;

    RecipeBook missing = book;
    missing.effects.erase(SOUND::SFX_COIN);
    EXPECT_FALSE(SynthTool::CheckCoverage(missing, error));
    EXPECT_NE(error.find("\"coin\""), std::string::npos) << error;

    RecipeBook extra = book;
    // Names are compared with their case: "Coin" is an unknown clip even though "coin" exists.
    extra.effects["Coin"] = book.effects.at(SOUND::SFX_COIN);
    EXPECT_FALSE(SynthTool::CheckCoverage(extra, error));
    EXPECT_NE(error.find("\"Coin\""), std::string::npos) << error;

    // The name is still present in the book, but as music. Coverage therefore has to be checked
    // for each kind separately, not over the names as a whole.
    RecipeBook wrongKind = book;
    wrongKind.music[SOUND::SFX_CHEER] = book.music.at(SOUND::BGM_GAME);
    wrongKind.effects.erase(SOUND::SFX_CHEER);
    EXPECT_FALSE(SynthTool::CheckCoverage(wrongKind, error));
}

TEST(SynthTool, RunWritesEveryClipUnderItsFolderAndRefusesIncompleteRecipes) {
    const testsupport::TempDir tmp("synth");
    const auto root = tmp / "clips";
    RecipeBook book = RealRecipes();
    std::string error;
    ASSERT_TRUE(SynthTool::Run(book, root, error)) << error;

    // A failed ASSERT_TRUE leaves only this lambda, not the test, and it works here because the
    // lambda returns nothing.
    auto expectWav = [&](const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        ASSERT_TRUE(file) << path;
        char head[12] = {};
        file.read(head, sizeof head);
        EXPECT_EQ(std::string(head, 4), "RIFF") << path;
        EXPECT_EQ(std::string(head + 8, 4), "WAVE") << path;
        // The header takes 44 bytes, so this asks for more than 500 samples of 16 bits.
        EXPECT_GT(std::filesystem::file_size(path), 44u + 1000u) << path;
    };
    std::size_t total = 0;
    for (const auto n : SOUND::MusicClipNames()) {
        expectWav(root / "BGM" / (std::string(n) + ".wav"));
        total += std::filesystem::file_size(root / "BGM" / (std::string(n) + ".wav"));
    }
    for (const auto n : SOUND::EffectClipNames()) {
        if (n.empty()) continue;
        expectWav(root / "SFX" / (std::string(n) + ".wav"));
        total += std::filesystem::file_size(root / "SFX" / (std::string(n) + ".wav"));
    }
    EXPECT_LT(total, 15u * 1024u * 1024u) << "the generated sounds should stay small";
    EXPECT_FALSE(std::filesystem::exists(root / "SFX" / ".wav")) << "the silent clip has no file";

    // Emptied before the second run, so a file left by the first cannot be mistaken for one
    // written by the refused run. One missing recipe has to stop the run before it writes the
    // other clips.
    std::filesystem::remove_all(root);
    book.music.erase(SOUND::BGM_GAME_PVP);
    EXPECT_FALSE(SynthTool::Run(book, root, error));
    EXPECT_NE(error.find(SOUND::BGM_GAME_PVP), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(root / "BGM" / "Harnok_BGM_Normal.wav")) << "nothing half-written";
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace sfxsynth
