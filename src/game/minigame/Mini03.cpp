/*
 * Plays a single kick in two views. Start turns the leg levels into a flight tier; the first tap
 * only swaps the hints, and the second stores the arrow's angle and starts GoNext. That coroutine
 * switches views, adjusts the tier by the angle and launches the ball's jump tween, whose
 * completion calls AniEnd to write the score and jewels to GLOBAL. ShowPopup then opens the reward
 * popup after a pause.
 */
#include "game/minigame/Mini03.h"

#include <string>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/scene/Ref.h"
#include "engine/template/Binder.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SoundCalls.h"
#include "game/minigame/AuthoredTweens.h"
#include "game/minigame/MiniScore.h"
#include "services/sound/SOUND.h"

namespace Prj::MiniGame {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;
using MUSCLE_UP = DEFINE::MUSCLE_UP;

void Mini03::Bind(engine::Binder& binder) {
    binder.BindNodes("gScene", gScene);
    binder.BindNode("gHitEff", gHitEff);
    binder.BindNodes("gGuide", gGuide);
    binder.BindNode("gBall1", gBall1);
    binder.BindNode("gBall2", gBall2);
    binder.BindNode("gArrow", gArrow);
    binder.BindNode("tScore", tScore);
}

void Mini03::Start() {
    iSceneIdx = 0;
    if (tScore) tScore->SetActive(false);
    // Cleared before the sum; hip and leg levels of 10, 20 and 30 give 60, which picks the tier.
    maxPoint = 0;
    for (MUSCLE_UP group : {MUSCLE_UP::HIP, MUSCLE_UP::LEG_LOWER, MUSCLE_UP::LEG_UPPER})
        maxPoint += T_BigInteger(GLOBAL::MuscleStat[static_cast<size_t>(group)].iLevel);
    const MiniScore::KickTier tier = MiniScore::KickTierFor(maxPoint);
    fAniTime = tier.fAniTime;
    fJumpPower = tier.fJumpPower;
    // Only the landing x depends on strength at this point; the angle scales it later, while y
    // stays at -400.
    ballPosition = {tier.landingX, -400};
    Calls::Sound::PlayBGM(SOUND::BGM_GAME_MINI, false);
    Calls::Popups::ShowPopup(DEFINE::POPUP::POPUP_MINI_TUTORIAL02);
    SubscribeGestures({.onTouchStart = [this](const engine::TouchEvent&) { OnTouchStart(); }});
}

void Mini03::OnTouchStart() {
    if (!GLOBAL::bMiniStart) return;
    if (!bStart) {
        bStart = true;
        if (gGuide.size() > 0 && gGuide[0]) gGuide[0]->SetActive(false);
        if (gGuide.size() > 1 && gGuide[1]) gGuide[1]->SetActive(true);
        return;
    }
    // GoNext sets bMiniStart again for the flight view, so it is this index, not that flag, that
    // rules out a second kick.
    if (iSceneIdx != 0) return;
    Calls::Sound::PlaySFX(SOUND::SFX_MINI3);
    iSceneIdx = 1;
    if (gArrow) {
        fAngle = gArrow->localRotation.z;
        // The arrow stops where it was kicked.
        if (gArrow->animator) gArrow->animator->enabled = false;
    }
    core::Log::Debug("fAngle:" + std::to_string(fAngle));
    if (gGuide.size() > 1 && gGuide[1]) gGuide[1]->SetActive(false);
    // Closed to taps for the 0.6 s until GoNext has changed views.
    GLOBAL::bMiniStart = false;
    if (gHitEff) {
        gHitEff->SetActive(true);
        AuthoredTweens::Play(*gHitEff);
    }
    StartCoroutine("GoNext", GoNext());
}

engine::Routine Mini03::GoNext() {
    co_await engine::WaitForSeconds(0.1f);
    if (gBall1) AuthoredTweens::Play(*gBall1);
    co_await engine::WaitForSeconds(0.5f);
    if (gScene.size() > 1 && gScene[1]) gScene[1]->SetActive(true);
    if (!gScene.empty() && gScene[0]) gScene[0]->SetActive(false);
    GLOBAL::bMiniStart = true;
    // The factors are multiplied into the tier values in place, so this must run once for each
    // Start; a second pass would scale them twice.
    const MiniScore::KickFactor factor = MiniScore::KickFactorFor(fAngle);
    ballPosition.x *= factor.landingX;
    fJumpPower *= factor.fJumpPower;
    // With no ball to fly there is no tween, so AniEnd is not reached from here.
    if (!gBall2) co_return;
    // The tween can finish after this component is destroyed, so its callback checks a Ref first.
    engine::Ref<Mini03> self(this);
    engine()
        .tweens()
        .JumpLocal(gBall2, {ballPosition.x, ballPosition.y, gBall2->localPosition.z}, fJumpPower, 1, fAniTime)
        .OnComplete([self] {
            if (Mini03* game = self.Get(); game && !game->IsDestroyed()) game->AniEnd();
        });
}

void Mini03::AniEnd() {
    if (tScore) tScore->SetActive(true);
    // Read from the ball itself once the jump has ended, so the distance matches where it is seen
    // to land.
    const int score = MiniScore::KickScore(gBall2 ? gBall2->localPosition.x : ballPosition.x);
    GLOBAL::miniScore = score;
    if (tScore && tScore->text) tScore->text->value = std::to_string(score) + " m";
    GLOBAL::miniJewel = MiniScore::KickJewel(score);
    StartCoroutine("ShowPopup", ShowPopup());
}

// Leaves the distance on screen for 0.8 s; AniEnd has already stored the results by then.
engine::Routine Mini03::ShowPopup() {
    co_await engine::WaitForSeconds(0.8f);
    Calls::Popups::ShowPopup(DEFINE::POPUP::POPUP_MINI_REWARD);
}

}  // namespace Prj::MiniGame
