// The panels in the whole game scene (HUD, character, scenery, bottom bar), off-screen: the muscle panel
// risen over the lower half, drawn below the bottom bar and above the character, its arrow lit on the bar.
// Pictures under $HARNOK_SHOT_DIR, else ./render-test-output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/save/DataMgr.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/ui/slide/SlideMgr.h"
#include "platform/render/OffscreenRenderer.h"

namespace {

using Quellin::Global::GLOBAL;

TEST(SlideGameSceneLook, MusclePanelRisesOverTheLowerHalfUnderTheBottomBar) {
    engine::OffscreenRenderer r;
    ASSERT_TRUE(r.IsReady());
    GLOBAL::ResetForTests();
    auto data = std::make_unique<Quellin::Manager::DataMgr>(core::SaveStore::kInMemory);
    data->LoadData(false);
    engine::HarnessOptions o;
    o.scene = "GameScene";
    o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
    auto h = std::make_unique<engine::SceneHarness>(o);
    h->StepFrames(2);
    ASSERT_NE(Prj::UI::SlideMgr::Inst, nullptr) << "the game scene mounts the slide manager";
    GLOBAL::fEnergy = 150;
    Prj::UI::SlideMgr::Inst->SetDisplay();
    ASSERT_TRUE(h->Press("Canvas/BottomBar/BtnMuscle")) << "the bottom bar reaches the slide manager";
    h->StepSeconds(0.5);
    EXPECT_TRUE(GLOBAL::bSlideShow);
    EXPECT_EQ(Prj::UI::SlideMgr::Inst->curIdx, 1);
    EXPECT_TRUE(h->IsActive("Canvas/BottomBar/BtnMuscle/Selected/UpIconSelected"));

    r.Draw(h->engine().BuildDrawList(), h->engine().camera());
    const char* dir = std::getenv("HARNOK_SHOT_DIR");
    std::filesystem::path out = dir && *dir ? dir : "render-test-output";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(r.SavePng((out / "slide_game_scene_muscle.png").string()));
    // A card of the first row (bright) sits where the lower half of the screen was.
    const auto card = r.PixelAt(375 + 110, 568 + 70 + 68 + 95);
    EXPECT_GT(card.r, 235);
    EXPECT_GT(card.g, 230);

    h.reset();
    data.reset();
    GLOBAL::ResetForTests();
}

}  // namespace
