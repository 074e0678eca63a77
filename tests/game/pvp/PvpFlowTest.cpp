// The way through PvP as a player finds it: from the game screen's mini-game choice into the PvP scene,
// the help on the first visit, a match played with drags to its result, the jewels, and back to the
// game scene with the choice open; a second visit skips the help, and the back key leaves too. Also the
// hourly rest of the match's reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/popup/PopupMgr.h"
#include "game/pvp/PvpMgr.h"
#include "game/pvp/PvpReward.h"
#include "game/pvp/PvpUi.h"
#include "services/sound/SOUND.h"

namespace {

using Prj::Popup::PopupMgr;
using Prj::Pvp::PvpMgr;
using Prj::Pvp::PvpReward;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;
using PVP_STATE = DEFINE::PVP_STATE;
using POPUP = DEFINE::POPUP;

constexpr const char* kChoice = "Canvas/Popups/PopupParent/Popup_Minigame";
constexpr const char* kHelp = "Canvas/Popups/PopupParent/Popup_Pvp_Tutorial";

class PvpFlow : public testing::Test {
protected:
    PvpFlow() {
        GLOBAL::ResetForTests();
        engine::HarnessOptions o;
        o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
        h = std::make_unique<engine::SceneHarness>(o);
    }
    ~PvpFlow() override {
        h.reset();
        GLOBAL::ResetForTests();
    }
    std::string Scene() { return h->engine().scenes().ActiveSceneName(); }
    // Into the game scene (through the intro of a first start) with nothing open over it.
    void ReachGameScene() {
        GLOBAL::bTutoCompleted = true;
        for (int i = 0; i < 40 && Scene() != "GameScene"; ++i) h->StepSeconds(0.5);
        ASSERT_EQ(Scene(), "GameScene");
        h->StepSeconds(1);
        for (int i = 0; i < 10 && GLOBAL::bPopupShow; ++i) {
            PopupMgr::Inst->HidePopupNow();
            h->StepSeconds(0.5);
        }
        ASSERT_FALSE(GLOBAL::bPopupShow);
    }
    // By the PvP button of the mini-game choice, opened from the game screen unless it is open already.
    void EnterPvp() {
        if (!h->IsActive(kChoice)) {
            ASSERT_TRUE(h->Press("Canvas/HUD/Buttons/BtnMiniGame"));
            h->StepSeconds(1);
        }
        ASSERT_TRUE(h->IsActive(kChoice));
        ASSERT_TRUE(h->Press(std::string(kChoice) + "/BtnPvp"));
        h->StepSeconds(0.5);
        ASSERT_EQ(Scene(), "GameScene_PVP");
        EXPECT_EQ(GLOBAL::CurrentSceneIdx, static_cast<int>(DEFINE::SCENE::PVP));
        ASSERT_NE(PvpMgr::Inst, nullptr);
    }
    void ExpectBackWithTheChoiceOpen() {
        h->StepSeconds(1.5);
        EXPECT_EQ(Scene(), "GameScene");
        EXPECT_EQ(GLOBAL::PreviousSceneIdx, static_cast<int>(DEFINE::SCENE::PVP));
        EXPECT_TRUE(h->IsActive(kChoice));
    }
    std::unique_ptr<engine::SceneHarness> h;
};

TEST_F(PvpFlow, FromTheGameScreenThroughTheHelpAndAMatchToItsResultAndBack) {
    ReachGameScene();
    EnterPvp();
    // First visit: the PvP music, the help, two pages, and the clock waits behind it.
    h->StepSeconds(1);
    const auto clips = h->PlayedClips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), std::string(SOUND::BGM_GAME_PVP)), clips.end());
    ASSERT_TRUE(h->IsActive(kHelp));
    ASSERT_TRUE(h->Press(std::string(kHelp) + "/BtnNext"));
    EXPECT_TRUE(h->IsActive(std::string(kHelp) + "/Page1"));
    EXPECT_FALSE(h->IsActive(std::string(kHelp) + "/Page0"));
    ASSERT_TRUE(h->Press(std::string(kHelp) + "/Page1/BtnOk"));
    h->StepSeconds(0.5);
    EXPECT_FALSE(GLOBAL::bPopupShow);
    EXPECT_EQ(PvpMgr::Inst->pvpui->iRound, 1);

    // A match: a drag every turn until the result.
    PvpMgr& m = *PvpMgr::Inst;
    const int jewels = GLOBAL::iJewel;
    for (int turn = 0; turn < 8 && m.state != PVP_STATE::SHOW_RESULT; ++turn) {
        if (m.state == PVP_STATE::SELECT_DIRECTION) h->Drag({0, -200}, {turn % 2 ? 80.0f : -60.0f, -560});
        for (int i = 0; i < 60 * 12 && m.state != PVP_STATE::SHOW_RESULT; ++i) {
            h->StepFrames(1);
            if (m.state == PVP_STATE::SELECT_DIRECTION && i > 60) break;
        }
    }
    ASSERT_EQ(m.state, PVP_STATE::SHOW_RESULT);
    ASSERT_TRUE(h->IsActive("Canvas/Result"));
    ASSERT_GE(m.iWinner, 0);
    const std::string winner = h->TextOf("Canvas/Result/Card/tWinner");
    const char* const winnerLines[] = {"You win!", "Red wins", "Green wins", "Yellow wins"};
    EXPECT_EQ(winner, winnerLines[m.iWinner]);
    const int paid = m.iWinner == 0 ? PvpReward::kWinJewel : PvpReward::kPlayJewel;
    EXPECT_EQ(GLOBAL::iJewel, jewels + paid);
    EXPECT_EQ(h->TextOf("Canvas/Result/Card/tReward"), m.iWinner == 0 ? "+30 jewels" : "+5 jewels");
    EXPECT_TRUE(
        h->IsActive(std::string("Canvas/Badges/Badge").append(std::to_string(m.iWinner)).append("/Win")));

    ASSERT_TRUE(h->Press("Canvas/Result/Card/BtnOk"));
    const size_t before = h->PlayedClips().size();
    ExpectBackWithTheChoiceOpen();
    const auto after = h->PlayedClips();
    EXPECT_NE(std::find(after.begin() + static_cast<long>(before), after.end(), std::string(SOUND::BGM_GAME)),
              after.end())
        << "the game's music again";

    // Second visit, from the choice the return opened: no help; the back key leaves at once.
    EnterPvp();
    h->StepSeconds(1);
    EXPECT_FALSE(GLOBAL::bPopupShow);
    h->PressBack();
    ExpectBackWithTheChoiceOpen();
    EXPECT_FALSE(h->IsActive("Canvas/Popups/PopupParent/Popup_Quit"));
}

TEST_F(PvpFlow, TheCloseButtonLeavesMidMatchAndTheHelpButtonReopensTheHelp) {
    ReachGameScene();
    EnterPvp();
    h->StepSeconds(1);
    PopupMgr::Inst->HidePopupNow();  // the first visit's help
    h->StepSeconds(0.5);
    ASSERT_TRUE(h->Press("Canvas/BtnHelp"));
    h->StepSeconds(1);
    EXPECT_TRUE(h->IsActive(kHelp));
    PopupMgr::Inst->HidePopupNow();
    h->StepSeconds(0.5);
    ASSERT_TRUE(h->Press("Canvas/BtnClose"));
    ExpectBackWithTheChoiceOpen();
}

TEST_F(PvpFlow, AMatchPaysOnceAnHourAndASetBackClockDoesNotHoldTheRewardForever) {
    const core::DateTime t0 = core::DateTime::FromCivil(2026, 12, 24, 20, 0, 0);
    const int jewels = GLOBAL::iJewel;
    EXPECT_EQ(PvpReward::Grant(true, t0), PvpReward::kWinJewel);
    EXPECT_EQ(PvpReward::Grant(true, t0.AddSeconds(3599)), 0);
    EXPECT_EQ(PvpReward::SecondsLeft(t0.AddSeconds(3599)), 1);
    EXPECT_EQ(PvpReward::Grant(false, t0.AddSeconds(3600)), PvpReward::kPlayJewel);
    EXPECT_EQ(GLOBAL::iJewel, jewels + PvpReward::kWinJewel + PvpReward::kPlayJewel);
    // A clock set back a day: the rest counts as over rather than lasting a day and an hour.
    EXPECT_EQ(PvpReward::SecondsLeft(t0.AddSeconds(-86400)), 0);
}

}  // namespace
