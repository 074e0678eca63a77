// The archery from the choice popup to the collected reward, the rest and the way back.
#include <gtest/gtest.h>

#include "game/minigame/Mini04.h"
#include "game/minigame/MiniGameFixture.h"
#include "services/sound/SOUND.h"

namespace minigame_test {
namespace {

using Prj::MiniGame::Mini04;
using Quellin::Global::SOUND;

// Plays the archery with drags that start at this grip point and checks where the arrow lands and
// what it pays. The finger's offset from the grip, times 4, is the arrow's offset from the centre.
// Releasing shoots, and if no release comes the clock shoots after ten seconds. StartSteady raises
// the mental level before the game starts, so that no shake disturbs the expected positions.
const engine::Vec2 kGrip{0, -300};  // where the player's finger goes down

class Mini04Flow : public MiniGameFlow {
protected:
    Mini04* Game() const { return h->engine().SceneRoot().GetBehaviourInChildren<Mini04>(); }
    void StartSteady() {
        GLOBAL::MentalStat.iLevel = 200;  // no shake
        StartGame(3);
        if (HasFatalFailure()) return;
        EXPECT_EQ(Shown(), POPUP::POPUP_MINI_TUTORIAL03);
        CloseTutorial();
    }
    // One event and one frame per call, which lets a test hold the finger down between calls,
    // while Drag also releases it. Pointer events carry screen positions, so the canvas point goes
    // through the camera.
    void Post(engine::PointerPhase phase, engine::Vec2 canvas) {
        h->engine().input().Post(engine::PointerEvent{phase, 0, h->engine().camera().CanvasToScreen(canvas)});
        h->StepFrames(1);
    }
};

TEST_F(Mini04Flow, ASteadyShotScoresItsRingAndPaysTenJewelsARing) {
    StartSteady();
    if (HasFatalFailure()) return;
    EXPECT_FLOAT_EQ(Game()->fFlicker, 0);
    h->Drag(kGrip, {kGrip.x + 20, kGrip.y}, 5);  // 20 off: the arrow lands 80 from the centre
    EXPECT_TRUE(Game()->bShot);
    h->StepSeconds(0.25);
    Shoot("mini04_shot.png");
    h->StepSeconds(0.35);
    EXPECT_NEAR(Game()->gArrow->localPosition.x, 80, 0.01f);
    // 80 off centre scores 7, worth 7 x 10 = 70 jewels.
    EXPECT_EQ(GLOBAL::miniScore, T_BigInteger(7));
    EXPECT_EQ(GLOBAL::miniJewel, 70);
    EXPECT_EQ(h->TextOf("Canvas/tScore"), "7");
    EXPECT_TRUE(h->IsActive("Canvas/BowShot"));
    EXPECT_FALSE(h->IsActive("Canvas/AimSpace/Cursor"));
    auto clips = h->PlayedClips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), std::string(SOUND::SFX_LEVELUP1)), clips.end());
    // Had this drag counted, the arrow would go to -40 x 4 = -160.
    h->Drag(kGrip, {kGrip.x - 40, kGrip.y}, 5);  // after the shot: nothing
    EXPECT_NEAR(Game()->gArrow->localPosition.x, 80, 0.01f);

    // Back to a new player's mind, so that no skill unlocked by level 200 greets the return.
    GLOBAL::MentalStat.iLevel = 1;
    const int jewelsBefore = GLOBAL::iJewel;
    Collect(false);
    if (HasFatalFailure()) return;
    EXPECT_EQ(GLOBAL::iJewel, jewelsBefore + 70);
    h->StepSeconds(0.5);
    EXPECT_EQ(Scene(), "GameScene");
    EXPECT_EQ(Shown(), POPUP::POPUP_MINIGAME);
    EXPECT_FALSE(GLOBAL::bPlayMini[3]);
}

TEST_F(Mini04Flow, WithoutAReleaseTheClockShootsAtTheCursorAfterTenSeconds) {
    StartSteady();
    if (HasFatalFailure()) return;
    Post(engine::PointerPhase::Down, kGrip);
    // Five moves of 14 end 70 above the grip and no release follows, so only the clock can shoot.
    for (int i = 1; i <= 5; ++i) Post(engine::PointerPhase::Move, {kGrip.x, kGrip.y + 14.0f * i});
    EXPECT_TRUE(Game()->bStart);
    EXPECT_TRUE(h->IsActive("Canvas/AimSpace/Cursor"));
    h->StepSeconds(5);
    Shoot("mini04_aiming.png");
    EXPECT_FALSE(Game()->bShot);
    EXPECT_NEAR(Deep("Gauge")->fill->amount, 0.5f, 0.02f);
    // 5 + 5.1 seconds passes the ten-second limit; at the halfway check the gauge stood near 0.5.
    h->StepSeconds(5.1);
    EXPECT_TRUE(Game()->bShot);
    h->StepSeconds(0.6);
    EXPECT_NEAR(Game()->gArrow->localPosition.y, 280, 0.01f);  // 70 up, × 4
    EXPECT_EQ(GLOBAL::miniScore, T_BigInteger(0));
    // A score of 0 still pays 10 jewels, not 0 x 10.
    EXPECT_EQ(GLOBAL::miniJewel, 10);
    Post(engine::PointerPhase::Up, {kGrip.x, kGrip.y + 70});
}

TEST_F(Mini04Flow, DragsUnderTheTutorialDoNothing) {
    StartGame(3);
    if (HasFatalFailure()) return;
    h->StepSeconds(0.5);
    // This drag includes a release, so it would both start the game and shoot if the tutorial let
    // it through.
    h->Drag(kGrip, {kGrip.x + 30, kGrip.y + 30}, 5);
    EXPECT_FALSE(Game()->bStart);
    EXPECT_FALSE(Game()->bShot);
}

}  // namespace
}  // namespace minigame_test
