// The ball kick from the choice popup to the collected reward, the rest and the way back.
#include <gtest/gtest.h>

#include "game/minigame/Mini03.h"
#include "game/minigame/MiniGameFixture.h"

namespace minigame_test {
namespace {

using Prj::MiniGame::Mini03;
using MUSCLE_UP = DEFINE::MUSCLE_UP;

// Drives the ball kick and checks how leg strength and arrow angle decide where the ball lands.
// KickAt does the shared part: levels first, then the game, one tap to get ready, a wait for the
// arrow and a second tap to kick. The tests then step through the kick view, the flight view and
// the score, which appears late in the flight view. A fatal check in a helper returns only from
// that helper, so callers ask HasFatalFailure before going on.
class Mini03Flow : public MiniGameFlow {
protected:
    Mini03* Game() const { return h->engine().SceneRoot().GetBehaviourInChildren<Mini03>(); }
    void TapField() { h->Tap({150, 0}); }
    // Steps frames until the swinging arrow's quaternion z lies in (low, high).
    void StepUntilAngle(float low, float high) {
        // At most 600 frames, 10 seconds. Single frames keep the arrow from swinging through a
        // narrow window unseen. For a turn about z alone, the value is the sine of half the angle:
        // 0.45 is about 53.5 degrees.
        for (int i = 0; i < 600; ++i) {
            const float z = Game()->gArrow->localRotation.z;
            if (z > low && z < high) return;
            h->StepFrames(1, 1.0f / 60.0f);
        }
        FAIL() << "the arrow never swung into (" << low << ", " << high << ")";
    }
    // Legs 501 (167 each): the top tier, landing at 380 before the angle factor.
    void KickAt(float low, float high) {
        SetLevels({MUSCLE_UP::HIP, MUSCLE_UP::LEG_UPPER, MUSCLE_UP::LEG_LOWER}, 167);
        StartGame(2);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Shown(), POPUP::POPUP_MINI_TUTORIAL02);
        CloseTutorial();
        if (HasFatalFailure()) return;
        TapField();  // the kick hint
        EXPECT_TRUE(Game()->bStart);
        EXPECT_EQ(Game()->iSceneIdx, 0);
        EXPECT_EQ(Game()->maxPoint, T_BigInteger(501));
        StepUntilAngle(low, high);
        if (HasFatalFailure()) return;
        // Must follow at once: frames stepped in between could let the arrow leave the window.
        TapField();  // the kick
        EXPECT_EQ(Game()->iSceneIdx, 1);
        EXPECT_TRUE(h->IsActive("Canvas/KickView/HitEff"));
    }
};

TEST_F(Mini03Flow, LegStrength501KickedAtAngle045Flies76Metres) {
    KickAt(0.42f, 0.48f);
    if (HasFatalFailure()) return;
    h->StepSeconds(0.3);
    Shoot("mini03_kick.png");
    h->StepSeconds(0.4);
    EXPECT_TRUE(h->IsActive("Canvas/FlightView"));
    EXPECT_FALSE(h->IsActive("Canvas/KickView"));
    TapField();  // a second tap after the kick does nothing
    h->StepSeconds(1.5);
    Shoot("mini03_flight.png");
    EXPECT_FALSE(h->IsActive("Canvas/FlightView/tScore"));
    h->StepSeconds(1.6);
    // 380 is the full distance, so an angle near 0.45 takes nothing off; 380 / 5 = 76 metres.
    EXPECT_FLOAT_EQ(Game()->gBall2->localPosition.x, 380);
    EXPECT_EQ(GLOBAL::miniScore, T_BigInteger(76));
    EXPECT_EQ(h->TextOf("Canvas/FlightView/tScore"), "76 m");
    EXPECT_EQ(GLOBAL::miniJewel, 100);
    const int jewelsBefore = GLOBAL::iJewel;
    Collect(true);
    if (HasFatalFailure()) return;
    EXPECT_EQ(GLOBAL::iJewel, jewelsBefore + 200);
    h->StepSeconds(0.5);
    EXPECT_EQ(Scene(), "GameScene");
    EXPECT_EQ(Shown(), POPUP::POPUP_MINIGAME);
    EXPECT_FALSE(GLOBAL::bPlayMini[2]);
}

TEST_F(Mini03Flow, KickedSteeperThan08TheBallLandsAt228For60Metres) {
    KickAt(0.805f, 1.0f);
    if (HasFatalFailure()) return;
    h->StepSeconds(4);
    // 228 is 380 x 0.6. The metres do not shrink by the same factor: 76 x 0.6 would be 45.6, not
    // 60.
    EXPECT_NEAR(Game()->gBall2->localPosition.x, 228, 0.01f);
    EXPECT_EQ(GLOBAL::miniScore, T_BigInteger(60));
    EXPECT_EQ(GLOBAL::miniJewel, 50);
}

TEST_F(Mini03Flow, TapsUnderTheTutorialNeitherReadyNorKick) {
    StartGame(2);
    if (HasFatalFailure()) return;
    h->StepSeconds(0.5);
    // Two taps, because without the tutorial the first would get ready and the second would kick.
    TapField();
    TapField();
    EXPECT_FALSE(Game()->bStart);
    EXPECT_EQ(Game()->iSceneIdx, 0);
    EXPECT_TRUE(h->IsActive("Canvas/KickView/Guide0"));
}

}  // namespace
}  // namespace minigame_test
