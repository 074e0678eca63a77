// Every template path the game can build for the character and the scenery loads, and every sprite it
// names exists.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CharacterStage.h"
#include "engine/files/Assets.h"
#include "engine/files/Files.h"
#include "game/ui/utils/Utils.h"

namespace {

using charactertest::DEFINE;
using Quellin::util::Utils;

// Instantiates `path` and checks every sprite below it; returns the number of nodes with a sprite.
int LoadAndCountSprites(charactertest::Stage& stage, const std::string& path) {
    // A null root, from a template that does not load, is reported as a non-fatal failure and
    // counted as 0 sprites. The caller's loop therefore goes on to the next path, and one run
    // names each template that does not load.
    engine::Node* root = stage.engine().Instantiate(path, nullptr);
    if (!root) {
        ADD_FAILURE() << path << " does not load";
        return 0;
    }
    int sprites = 0;
    // A lambda cannot call itself by name, so the recursion goes through a std::function captured
    // by reference. The walk visits the root before its children.
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
        if (n.sprite) {
            ++sprites;
            EXPECT_TRUE(engine::Files::Exists(engine::Assets::Find("Sprites/" + n.sprite->path)))
                << path << ": sprite " << n.sprite->path;
            // A zero width or a zero height makes the product 0, so a sprite that exists but would
            // cover no area fails here.
            EXPECT_GT(n.size.x * n.size.y, 0.0f) << path << ": " << n.name << " has no size";
        }
        for (const auto& c : n.children()) walk(*c);
    };
    walk(*root);
    // The callers send many templates through one stage, so each is destroyed once it has been
    // counted and does not pile up in the engine.
    stage.engine().Destroy(root);
    return sprites;
}

TEST(CharacterTemplates, EveryOutfitPieceOfEveryJobLoads) {
    charactertest::NewGame();
    charactertest::Stage stage;
    int pieces = 0;
    for (int job = 0; job < static_cast<int>(DEFINE::kJobCount); ++job)
        for (int slot = 0; slot < static_cast<int>(DEFINE::kOutfitSlotCount); ++slot)
            if (DEFINE::JOB_MUSCLE[static_cast<size_t>(job)][static_cast<size_t>(slot)]) {
                // An outfit piece must hold exactly one sprite. Only the job and slot pairs set in
                // JOB_MUSCLE are asked for, so a job without a piece in some slot is no failure.
                EXPECT_EQ(LoadAndCountSprites(stage, Utils::PrefabPathJob(job, slot)), 1);
                ++pieces;
            }
    // Guards against a loop that checks next to nothing: if JOB_MUSCLE had few or no entries set,
    // the expectations above would pass without loading much. 21 pieces are enough, 20 are not.
    EXPECT_GT(pieces, 20);
}

TEST(CharacterTemplates, EveryJobPictureHomeAndVehicleLoads) {
    charactertest::NewGame();
    charactertest::Stage stage;
    // Unlike the outfit pieces, job pictures are not filtered by a table, so each job index below
    // kJobCount needs its own template.
    for (int job = 0; job < static_cast<int>(DEFINE::kJobCount); ++job)
        EXPECT_EQ(LoadAndCountSprites(stage, Utils::PrefabPathJobImg(job)), 1);
    for (int i = 0; i < DEFINE::MAX_HOME; ++i) {
        // The index becomes the end of the template's name through formatNumber4, which takes a
        // float. Raising MAX_HOME therefore needs a new background template with the matching
        // name, or this loop fails.
        const std::string path =
            Utils::PrefabPath("BG/Background_" + Utils::formatNumber4(static_cast<float>(i)));
        EXPECT_EQ(LoadAndCountSprites(stage, path), 3) << "three layers";
    }
    for (int i = 0; i < DEFINE::MAX_VEHICLE; ++i)
        EXPECT_EQ(LoadAndCountSprites(stage, Utils::PrefabPath("Vehicles/Vehicles_" +
                                                               Utils::formatNumber4(static_cast<float>(i)))),
                  1);
}

TEST(CharacterTemplates, TheCharacterLoadsWithAllItsSprites) {
    charactertest::NewGame();
    charactertest::Stage stage;
    // 34 parts, their 10 limb bases, torso and neck bases, head, two faces, brows, hair.
    EXPECT_GE(LoadAndCountSprites(stage, "Prefabs/Character/Character"), 34 + 5);
}

}  // namespace
