// The whole game scene with every class of the game registered: it builds without a content fault or
// a warning, every manager finds its Inst, and the first bottom-bar press opens a panel over it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/log/Log.h"
#include "core/save/DataMgr.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/economy/GameMgr.h"
#include "game/economy/TouchMgr.h"
#include "game/popup/PopupMgr.h"
#include "game/ui/UiMgr.h"
#include "game/ui/bg/BgMgr.h"
#include "game/ui/character/CharacterMgr.h"
#include "game/ui/slide/SlideMgr.h"
#include "platform/render/OffscreenRenderer.h"
#include "services/ads/AdsMgr.h"
#include "services/sound/SoundMgr.h"

namespace {

using Quellin::Global::GLOBAL;

// Builds the scene from nothing to its first opened panel. State is reset and loaded first, then
// the scene runs in an inner block, so the harness is gone before the save manager and the global
// state are taken away.
TEST(GameScene, EveryManagerIsBuiltAndBoundWhenAllClassesAreRegistered) {
    GLOBAL::ResetForTests();
    auto data = std::make_unique<Quellin::Manager::DataMgr>(core::SaveStore::kInMemory);
    data->LoadData(false);
    // Set after the load, so that it replaces whatever language the load left behind.
    GLOBAL::sLocale = "English";
    engine::HarnessOptions o;
    o.scene = "GameScene";
    o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
    {
        engine::SceneHarness h(o);
        h.StepSeconds(0.5);
        EXPECT_EQ(h.engine().scenes().ActiveSceneName(), "GameScene");
        // Log levels are ordered, so anything at Warn or above fails the test, and the line's own
        // text is printed as the reason.
        for (const auto& line : h.LogLines()) EXPECT_LT(line.level, core::LogLevel::Warn) << line.text;
        EXPECT_NE(Prj::UI::UiMgr::Inst, nullptr);
        EXPECT_NE(Prj::Game::GameMgr::Inst, nullptr);
        EXPECT_NE(Prj::Game::TouchMgr::Inst, nullptr);
        EXPECT_NE(Prj::UI::SlideMgr::Inst, nullptr);
        EXPECT_NE(Prj::UI::CharacterMgr::Inst, nullptr);
        EXPECT_NE(Prj::UI::BgMgr::Inst, nullptr);
        EXPECT_NE(Prj::Popup::PopupMgr::Inst, nullptr);
        EXPECT_NE(Quellin::Manager::SoundMgr::Inst, nullptr);
        EXPECT_NE(Prj::Manager::AdsMgr::Inst, nullptr);
        // A new game shows its energy per tap before the first tap.
        EXPECT_EQ(GLOBAL::TouchEnergy, T_BigInteger(1));
        // The state and its label are checked separately: the amount could be right while the HUD
        // had not yet been refreshed.
        EXPECT_EQ(h.TextOf("Canvas/HUD/TouchPanel/Value"), "1");
        // A first start greets with nothing that blocks; the muscle panel opens over the scene.
        if (Prj::Popup::PopupMgr::Inst) Prj::Popup::PopupMgr::Inst->HidePopupNow();
        // Fatal, because the checks below only make sense once the panel is opening. Leaving early
        // still destroys the harness before the data, as locals go in reverse order; the next test
        // starts with its own reset.
        ASSERT_TRUE(h.Press("Canvas/BottomBar/BtnMuscle"));
        h.StepSeconds(0.5);
        EXPECT_EQ(Prj::UI::SlideMgr::Inst->curIdx, 1);
        EXPECT_TRUE(h.IsActive("Canvas/BottomBar/BtnMuscle/Selected"));
        // Opening a panel also raises the talk bubble. Half a second is enough for that move to
        // have ended, so the final height can be compared.
        EXPECT_FLOAT_EQ(Prj::UI::UiMgr::Inst->gTalk->localPosition.y, Prj::UI::UiMgr::TALK_UP_Y);

        engine::OffscreenRenderer r;
        // The picture is an extra: where no off-screen renderer can be set up, the test still
        // passes on the checks above.
        if (r.IsReady()) {
            r.Draw(h.engine().BuildDrawList(), h.engine().camera());
            const char* dir = std::getenv("HARNOK_SHOT_DIR");
            // An unset variable and an empty one are treated alike, and both fall back to the
            // local folder.
            std::filesystem::path out = dir && *dir ? dir : "render-test-output";
            std::filesystem::create_directories(out);
            EXPECT_TRUE(r.SavePng((out / "game_scene_muscle_panel.png").string()));
        }
    }
    data.reset();
    GLOBAL::ResetForTests();
}

TEST(GameScene, TheQuestionMarkOnTheEnergyCounterOpensAndClosesTheLegendOfTheUnits) {
    GLOBAL::ResetForTests();
    auto data = std::make_unique<Quellin::Manager::DataMgr>(core::SaveStore::kInMemory);
    data->LoadData(false);
    engine::HarnessOptions o;
    o.scene = "GameScene";
    o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
    {
        engine::SceneHarness h(o);
        h.StepSeconds(0.5);
        // Closes whatever popup the start may have opened, so the presses below reach the HUD.
        if (Prj::Popup::PopupMgr::Inst) Prj::Popup::PopupMgr::Inst->HidePopupNow();
        const std::string card = "Canvas/HUD/UnitLegend/Card";
        EXPECT_FALSE(h.IsActive(card));
        ASSERT_TRUE(h.Press("Canvas/HUD/UnitLegend/BtnLegend"));
        EXPECT_TRUE(h.IsActive(card));
        const std::string text = h.TextOf(card + "/Text");
        // The samples pin the rule that each letter is worth three more powers of ten, small
        // letters before capitals: z is the 26th letter, 3 x 26 = 78; A is the 27th, 81; Z is the
        // 52nd, 156.
        for (const char* part :
             {"a = thousand (10^3)", "b = million (10^6)", "z = 10^78", "A = 10^81", "Z = 10^156"})
            EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        // Copied before the tap, so the comparison after it shows whether the tap also reached the
        // training area beneath the card.
        const T_BigInteger energy = GLOBAL::fEnergy;
        ASSERT_TRUE(h.Press(card));  // a tap on the card closes it and trains nothing
        EXPECT_FALSE(h.IsActive(card));
        EXPECT_EQ(GLOBAL::fEnergy, energy);
    }
    data.reset();
    GLOBAL::ResetForTests();
}

TEST(GameScene, PlayTimeAndTheHighestBalancesAreCountedWhileTheGameRuns) {
    GLOBAL::ResetForTests();
    auto data = std::make_unique<Quellin::Manager::DataMgr>(core::SaveStore::kInMemory);
    data->LoadData(false);
    engine::HarnessOptions o;
    o.scene = "GameScene";
    o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
    {
        engine::SceneHarness h(o);
        h.StepSeconds(0.5);
        const int before = GLOBAL::iStatPlaySeconds;
        h.StepSeconds(10);
        // The counter holds whole seconds and the ten seconds may begin anywhere inside one, so a
        // second either way is allowed: 9, 10 and 11 pass.
        EXPECT_GE(GLOBAL::iStatPlaySeconds - before, 9);
        EXPECT_LE(GLOBAL::iStatPlaySeconds - before, 11);
        GLOBAL::fEnergy = T_BigInteger(5000);
        GLOBAL::fMoney = T_BigInteger(700);
        // This frame lets the running game see 5000 and 700. Without it the 5000 would be
        // overwritten by 10 before any frame had run, and could not be recorded as the highest.
        h.StepFrames(1);
        GLOBAL::fEnergy = T_BigInteger(10);  // spent: the highest stays
        h.StepFrames(1);
        // Energy fell from 5000 to 10 a frame ago and its record must not follow it down, while
        // money was never lowered.
        EXPECT_EQ(GLOBAL::fStatTopEnergy, T_BigInteger(5000));
        EXPECT_EQ(GLOBAL::fStatTopMoney, T_BigInteger(700));
    }
    data.reset();
    GLOBAL::ResetForTests();
}

}  // namespace
