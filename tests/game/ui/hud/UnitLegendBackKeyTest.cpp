// The back key over the units legend: it closes the open legend first, as it would a popup, instead of
// asking whether to quit over it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/popup/PopupMgr.h"

namespace {

using Quellin::Global::GLOBAL;

TEST(UnitLegendBackKey, BackClosesTheOpenLegendAndOnlyThenAsksWhetherToQuit) {
    GLOBAL::ResetForTests();
    engine::HarnessOptions o;
    o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
    {
        engine::SceneHarness h(o);  // the first scene, with the back key's manager
        GLOBAL::bTutoCompleted = true;
        for (int i = 0; i < 40 && h.engine().scenes().ActiveSceneName() != "GameScene"; ++i)
            h.StepSeconds(0.5);
        ASSERT_EQ(h.engine().scenes().ActiveSceneName(), "GameScene");
        h.StepSeconds(1);
        for (int i = 0; i < 10 && GLOBAL::bPopupShow; ++i) {
            Prj::Popup::PopupMgr::Inst->HidePopupNow();
            h.StepSeconds(0.5);
        }
        ASSERT_FALSE(GLOBAL::bPopupShow);

        const std::string card = "Canvas/HUD/UnitLegend/Card";
        ASSERT_TRUE(h.Press("Canvas/HUD/UnitLegend/BtnLegend"));
        ASSERT_TRUE(h.IsActive(card));
        h.PressBack();
        h.StepSeconds(0.5);
        EXPECT_FALSE(h.IsActive(card));
        EXPECT_FALSE(GLOBAL::bPopupShow) << "no quit popup over the legend";
        h.PressBack();
        h.StepSeconds(0.5);
        EXPECT_TRUE(GLOBAL::bPopupShow) << "with nothing open, back asks whether to quit";
    }
    GLOBAL::ResetForTests();
}

}  // namespace
