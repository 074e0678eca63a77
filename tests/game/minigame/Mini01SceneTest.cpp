// The punch machine from the choice popup to the collected reward, the rest and the way back.
#include <gtest/gtest.h>

#include "game/minigame/Mini01.h"
#include "game/minigame/MiniGameFixture.h"
#include "services/sound/SOUND.h"

namespace minigame_test {
namespace {

using Prj::MiniGame::Mini01;
using Quellin::Global::SOUND;
using MUSCLE_UP = DEFINE::MUSCLE_UP;

class Mini01Flow : public MiniGameFlow {
protected:
    Mini01* Game() const { return h->engine().SceneRoot().GetBehaviourInChildren<Mini01>(); }
    void TapField() { h->Tap({0, -200}); }
    // The name of the music asked for last.
    std::string LastMusic() const {
        const auto clips = h->PlayedClips();
        for (auto it = clips.rbegin(); it != clips.rend(); ++it)
            if (it->find("BGM") != std::string::npos) return it->substr(it->find_last_of('/') + 1);
        return "";
    }
    // Steps single frames until the cursor's travel reaches `fX` going the way it goes now.
    void StepUntilTravel(float fX, bool down) {
        for (int i = 0; i < 400; ++i) {
            const float now = Game()->fX;
            if (down ? now <= fX + 1e-4f : now >= fX - 1e-4f) return;
            h->StepFrames(1, 1.0f / 60.0f);
        }
        FAIL() << "the cursor never reached " << fX;
    }
};

TEST_F(Mini01Flow, PerfectPunchPaysDoubledJewelsStartsTheRestAndReturnsToTheChoice) {
    SetLevels(
        {MUSCLE_UP::CHEST, MUSCLE_UP::LATISSIMUS, MUSCLE_UP::ABS, MUSCLE_UP::ARM_UPPER, MUSCLE_UP::ARM_LOWER},
        200);
    const int jewelsBefore = GLOBAL::iJewel;
    StartGame(0);
    EXPECT_EQ(GLOBAL::iSelectMiniType, 0);
    EXPECT_TRUE(h->LogContains("TouchStartGame : 0"));
    EXPECT_TRUE(h->LogContains("maxPoint:1000"));
    EXPECT_EQ(LastMusic(), SOUND::BGM_GAME_MINI);
    EXPECT_EQ(Shown(), POPUP::POPUP_MINI_TUTORIAL);
    h->StepSeconds(0.5);
    Shoot("mini01_tutorial.png");

    // Taps before the tutorial is closed do nothing.
    TapField();
    h->StepSeconds(1);
    EXPECT_FALSE(Game()->bStart);
    EXPECT_FLOAT_EQ(Game()->fX, 0);

    CloseTutorial();
    if (HasFatalFailure()) return;
    TapField();  // starts the cursor
    EXPECT_TRUE(Game()->bStart);
    EXPECT_TRUE(h->IsActive("Canvas/Guide1"));
    StepUntilTravel(1.0f, false);
    TapField();  // power at the top
    EXPECT_EQ(Game()->iStep, 1);
    EXPECT_NEAR(Game()->point1, 1.0f, 0.011f);
    const float gauge = Deep("Gauge")->fill->amount;
    StepUntilTravel(0.34f, true);
    EXPECT_FLOAT_EQ(Deep("Gauge")->fill->amount, gauge);  // the power stays shown
    TapField();                                           // punch on the gold mark
    EXPECT_EQ(Game()->iStep, 2);
    EXPECT_FLOAT_EQ(Game()->point2, 1.0f);
    EXPECT_TRUE(h->IsActive("Canvas/HitEff"));
    h->StepSeconds(0.8);
    Shoot("mini01_scored.png");
    EXPECT_EQ(Game()->iStep, 3);
    const T_BigInteger expected =
        T_BigInteger(500) * T_BigInteger(static_cast<int>((Game()->point1 + 1.0f) * 100)) / T_BigInteger(100);
    EXPECT_EQ(GLOBAL::miniScore, expected);
    EXPECT_EQ(h->TextOf("Canvas/Machine/ScoreScreen/tScore"), expected.ToString());
    EXPECT_EQ(GLOBAL::miniJewel, 100);

    for (int i = 0; i < 40 && Shown() != POPUP::POPUP_MINI_REWARD; ++i) h->StepSeconds(0.05);
    ASSERT_EQ(Shown(), POPUP::POPUP_MINI_REWARD);
    h->StepSeconds(0.5);
    Shoot("mini01_result.png");
    EXPECT_EQ(h->TextOf("Canvas/Popups/PopupParent/Popup_Mini_Reward/JewelRow/tJewel"), "100");
    ASSERT_TRUE(TapOn("BtnDouble"));
    h->StepSeconds(0.2);
    EXPECT_EQ(GLOBAL::miniJewel, 200);
    EXPECT_FALSE(h->IsActive("Canvas/Popups/PopupParent/Popup_Mini_Reward/AdButtons"));
    EXPECT_TRUE(h->IsActive("Canvas/Popups/PopupParent/Popup_Mini_Reward/DoneButtons"));
    EXPECT_FALSE(GLOBAL::bPlayMini[0] == false);  // no rest before collecting
    ASSERT_TRUE(TapOn("BtnCollect"));
    EXPECT_EQ(GLOBAL::iJewel, jewelsBefore + 200);
    EXPECT_FALSE(GLOBAL::bPlayMini[0]);
    EXPECT_EQ(GLOBAL::lMiniLeftTime[0], 3600);
    h->StepSeconds(1);
    EXPECT_EQ(LastMusic(), SOUND::BGM_GAME);

    // Back in the game scene with the choice open and the punch machine resting.
    EXPECT_EQ(Scene(), "GameScene");
    EXPECT_EQ(Shown(), POPUP::POPUP_MINIGAME);
    EXPECT_FALSE(Deep("Row0")->FindDeep("BtnPlay")->activeInHierarchy());
    EXPECT_TRUE(Deep("Row0")->FindDeep("Rest")->activeInHierarchy());
    EXPECT_TRUE(Deep("Row1")->FindDeep("BtnPlay")->activeInHierarchy());
    EXPECT_EQ(h->engine().clock().timeScale(), 1.0f);
    h->StepSeconds(0.5);
    Shoot("minigame_choice_resting.png");
    // Saved: a new start of the save store reads the rest and the jewels.
    DataMgr reopened((h->dataDir() / "save.db").string());
    GLOBAL::bPlayMini[0] = true;
    GLOBAL::iJewel = 0;
    reopened.LoadData(false);
    EXPECT_FALSE(GLOBAL::bPlayMini[0]);
    EXPECT_EQ(GLOBAL::iJewel, jewelsBefore + 200);
}

TEST_F(Mini01Flow, WithoutAPunchTapTheCursorPunchesAtTheLeftEnd) {
    StartGame(0);
    CloseTutorial();
    if (HasFatalFailure()) return;
    TapField();
    StepUntilTravel(0.5f, false);
    TapField();  // power while moving up turns the cursor down at once
    EXPECT_EQ(Game()->iDir, 1);
    h->StepFrames(1, 1.0f / 60.0f);
    EXPECT_LT(Game()->fX, 0.5f);
    h->StepSeconds(1.5);
    EXPECT_GE(Game()->iStep, 2);
    EXPECT_FLOAT_EQ(Game()->point2, 0.5f);
}

TEST_F(Mini01Flow, CloseButtonLeavesWithoutRestOrJewels) {
    const int jewelsBefore = GLOBAL::iJewel;
    StartGame(0);
    CloseTutorial();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(TapOn("BtnClose"));
    h->StepSeconds(1);
    EXPECT_EQ(Scene(), "GameScene");
    EXPECT_EQ(Shown(), POPUP::POPUP_MINIGAME);
    EXPECT_TRUE(GLOBAL::bPlayMini[0]);
    EXPECT_TRUE(Deep("Row0")->FindDeep("BtnPlay")->activeInHierarchy());
    EXPECT_EQ(GLOBAL::iJewel, jewelsBefore);
}

}  // namespace
}  // namespace minigame_test
