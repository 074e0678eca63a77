// The tank smash from the choice popup to the collected reward, the rest and the way back.
#include <gtest/gtest.h>

#include "game/minigame/Mini02.h"
#include "game/minigame/MiniGameFixture.h"
#include "services/sound/SOUND.h"

namespace minigame_test {
namespace {

using Prj::MiniGame::Mini02;
using Quellin::Global::SOUND;

// Plays the tank game through taps and checks damage, score and payout. The muscle level set
// before the start decides the damage per tap. The first tap after the tutorial only starts the
// clock; later ones wear down iHp until the tank breaks and a fresh one appears a moment later.
// When the 30 seconds are over the score earns jewels, and collecting them starts this game's
// rest.
class Mini02Flow : public MiniGameFlow {
protected:
    // Looked up afresh on each call, so it gives null once the scene with the game is gone; the
    // long tapping loop tests for that.
    Mini02* Game() const { return h->engine().SceneRoot().GetBehaviourInChildren<Mini02>(); }
    void TapTank() { h->Tap({0, -40}); }
};

TEST_F(Mini02Flow, FiveTapsPerTankAtMuscleLevel801AndTheClockEndsTheRound) {
    GLOBAL::iMusclePoint = T_BigInteger(801);
    StartGame(1);
    EXPECT_EQ(Shown(), POPUP::POPUP_MINI_TUTORIAL01);
    h->StepSeconds(0.5);
    Shoot("mini02_tutorial.png");
    TapTank();  // under the tutorial: nothing
    EXPECT_FALSE(Game()->bStart);
    CloseTutorial();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Game()->maxPoint, 20);
    EXPECT_FALSE(h->IsActive("Canvas/ScoreBadge/tScore"));

    TapTank();  // starts the clock, no damage
    EXPECT_TRUE(Game()->bStart);
    EXPECT_EQ(Game()->iHp, 100);
    EXPECT_EQ(h->TextOf("Canvas/ScoreBadge/tScore"), "0");
    // Level 801 takes 20 off per tap. The look changes at 60 and at 20 left, not with each tap.
    const int hp[] = {80, 60, 40, 20};
    const int look[] = {0, 1, 1, 2};
    for (int i = 0; i < 4; ++i) {
        TapTank();
        EXPECT_EQ(Game()->iHp, hp[i]);
        EXPECT_EQ(Game()->iTankIdx, look[i]);
        EXPECT_TRUE(h->IsActive("Canvas/Tanks/Tank" + std::to_string(look[i])));
        EXPECT_FLOAT_EQ(Deep("Gauge")->fill->amount, hp[i] / 100.0f);
    }
    Shoot("mini02_playing.png");
    TapTank();  // the fifth tap destroys it
    EXPECT_EQ(GLOBAL::miniScore, T_BigInteger(1));
    // bMiniStart stays false until the next tank stands, so the extra tap below must leave iHp at
    // 0.
    EXPECT_FALSE(GLOBAL::bMiniStart);
    EXPECT_EQ(h->TextOf("Canvas/ScoreBadge/tScore"), "1");
    EXPECT_FALSE(h->IsActive("Canvas/Tanks/Tank2"));
    auto clips = h->PlayedClips();
    EXPECT_EQ(clips.back(), std::string(SOUND::SFX_MINI2_2));
    TapTank();  // between tanks: nothing
    EXPECT_EQ(Game()->iHp, 0);
    h->StepSeconds(0.1);
    EXPECT_TRUE(GLOBAL::bMiniStart);
    EXPECT_EQ(Game()->iHp, 100);
    EXPECT_TRUE(h->IsActive("Canvas/Tanks/Tank0"));

    // Smash on for the rest of the 30 s: one tap a frame.
    for (int i = 0; i < 60 * 30 && Game() && Game()->lTime > 0; ++i) TapTank();
    EXPECT_EQ(h->TextOf("Canvas/TimeBadge/tTime"), "0");
    EXPECT_TRUE(h->IsActive("Canvas/Guide1"));
    EXPECT_GE(GLOBAL::miniScore, T_BigInteger(20));
    EXPECT_EQ(GLOBAL::miniJewel, 100);
    const T_BigInteger tanks = GLOBAL::miniScore;
    // Read before collecting: miniJewel is only the amount on offer, and iJewel rises by it when
    // collected.
    const int jewelsBefore = GLOBAL::iJewel;
    h->StepSeconds(1.2);
    ASSERT_EQ(Shown(), POPUP::POPUP_MINI_REWARD);
    EXPECT_EQ(h->TextOf("Canvas/Popups/PopupParent/Popup_Mini_Reward/tScore"), tanks.ToString());
    Collect(false);
    if (HasFatalFailure()) return;
    EXPECT_EQ(GLOBAL::iJewel, jewelsBefore + 100);
    EXPECT_EQ(Scene(), "GameScene");
    h->StepSeconds(0.5);
    EXPECT_EQ(Shown(), POPUP::POPUP_MINIGAME);
    EXPECT_FALSE(GLOBAL::bPlayMini[1]);
    EXPECT_TRUE(GLOBAL::bPlayMini[0]);
    EXPECT_TRUE(Deep("Row1")->FindDeep("Rest")->activeInHierarchy());
}

TEST_F(Mini02Flow, AtMuscleLevel100ATankTakesAHundredTaps) {
    GLOBAL::iMusclePoint = T_BigInteger(100);
    StartGame(1);
    CloseTutorial();
    if (HasFatalFailure()) return;
    TapTank();
    // The starting tap above did no damage, so these 99 at 1 point each leave 1 of 100, and the
    // 101st tap in all breaks the tank.
    for (int i = 0; i < 99; ++i) TapTank();
    EXPECT_EQ(Game()->iHp, 1);
    EXPECT_EQ(GLOBAL::miniScore, T_BigInteger(0));
    TapTank();
    EXPECT_EQ(GLOBAL::miniScore, T_BigInteger(1));
}

}  // namespace
}  // namespace minigame_test
