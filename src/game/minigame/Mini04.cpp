/*
 * Runs a one-shot aiming game driven by drags. The first drag start launches GameTimer, drag moves
 * place the cursor through toWorldVector, and either letting go or the end of the clock calls
 * StartShoot. bStart lets the clock start once, and bShot lets one shot through and freezes the
 * aim. The Shoot coroutine then shows the arrow in the aiming view, moves it to the target view,
 * stores the score and jewels in GLOBAL and opens the reward popup.
 */
#include "game/minigame/Mini04.h"

#include <cmath>
#include <string>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/scene/AnimatorPlayer.h"
#include "engine/template/Binder.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SoundCalls.h"
#include "game/minigame/MiniScore.h"
#include "game/ui/utils/Utils.h"
#include "services/sound/SOUND.h"

namespace Prj::MiniGame {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;
using Quellin::util::Utils;

void Mini04::Bind(engine::Binder& binder) {
    binder.BindNode("gCursor", gCursor);
    binder.BindNode("gArrow", gArrow);
    binder.BindNode("gArrowIn", gArrowIn);
    binder.BindNode("gBg", gBg);
    binder.BindNode("gArchery", gArchery);
    binder.BindNode("gArcherys", gArcherys);
    binder.BindNode("tScore", tScore);
    binder.BindNode("iGuage", iGuage);
}

void Mini04::Start() {
    if (gArrow) gArrow->SetActive(false);
    if (gCursor) gCursor->SetActive(false);
    iSceneIdx = 0;
    bShot = false;
    if (tScore) tScore->SetActive(false);
    if (iGuage && iGuage->fill) iGuage->fill->amount = 1;
    fTime = 10;
    // The upper limit of the shake in OnDragMove: a mental level of 50 leaves 150.
    fFlicker = 200.0f - static_cast<float>(GLOBAL::MentalStat.iLevel);
    Calls::Sound::PlayBGM(SOUND::BGM_GAME_MINI, false);
    Calls::Popups::ShowPopup(DEFINE::POPUP::POPUP_MINI_TUTORIAL03);
    SubscribeGestures({.onDragStart = [this](const engine::TouchEvent& e) { OnDragStart(e); },
                       .onDragMove = [this](const engine::TouchEvent& e) { OnDragMove(e); },
                       .onDragEnd = [this](const engine::TouchEvent& e) { OnDragEnd(e); }});
    // Taken once, as toWorldVector measures from it; if the camera moved during the game, this
    // point would have to be taken again.
    _centerScreenPoint = engine().camera().WorldToScreenPoint({0, 0, 0});
}

engine::Vec3 Mini04::toWorldPoint(engine::Vec2 screenPoint) const {
    return engine().camera().ScreenToWorldPoint({screenPoint.x, screenPoint.y, 10});
}

// Treats the vector as an offset from the world origin's screen point and keeps that point's
// depth, so a zero vector maps back to the origin.
engine::Vec3 Mini04::toWorldVector(engine::Vec2 screenVector) const {
    return engine().camera().ScreenToWorldPoint(
        {_centerScreenPoint.x + screenVector.x, _centerScreenPoint.y + screenVector.y, _centerScreenPoint.z});
}

void Mini04::OnDragStart(const engine::TouchEvent&) {
    if (GLOBAL::bPopupShow) return;
    core::Log::Debug("onSwipeStart");
    // A later drag may still move the cursor until the shot, but it must not start a second clock.
    if (bShot || bStart) return;
    bStart = true;
    if (gCursor) gCursor->SetActive(true);
    StartCoroutine("GameTimer", GameTimer());
}

void Mini04::OnDragMove(const engine::TouchEvent& e) {
    if (GLOBAL::bPopupShow) return;
    core::Log::Debug("onSwipeSustain");
    if (bShot || !gCursor) return;
    // One draw serves both axes, so the shake runs along a diagonal. Each move is worked out from
    // the drag's start, so shakes do not add up: r 50 with a drag of (3, -2) gives the offset
    // (5300, 4800).
    const float r = Utils::RandomRange(0.0f, fFlicker);
    const engine::Vec2 d{e.screen.x - e.startScreen.x, e.screen.y - e.startScreen.y};
    const engine::Vec3 w = toWorldVector({(r + d.x) * 100, (r + d.y) * 100});
    gCursor->localPosition = {w.x, w.y, gCursor->localPosition.z};
}

void Mini04::OnDragEnd(const engine::TouchEvent&) {
    if (GLOBAL::bPopupShow) return;
    core::Log::Debug("onSwipeEnd");
    // A drag that began under a popup did not set bStart, so letting go of it does not shoot.
    if (bShot || !bStart) return;
    StartShoot();
}

void Mini04::StartShoot() {
    // Set before the coroutine starts, so that a release and the end of the clock cannot both
    // shoot.
    bShot = true;
    StartCoroutine("Shoot", Shoot());
}

engine::Routine Mini04::GameTimer() {
    for (;;) {
        co_await engine::WaitForSeconds(0.1f);
        fTime -= 0.1f;
        // The gauge is the share of the 10 seconds left: 7.5 s shows 0.75, and an overshoot below
        // zero shows empty.
        if (iGuage && iGuage->fill) iGuage->fill->amount = fTime < 0 ? 0 : fTime / 10.0f;
        if (fTime > 0) {
            if (bShot) co_return;
            continue;
        }
        if (!bShot) StartShoot();
        co_return;
    }
}

engine::Routine Mini04::Shoot() {
    // Without this, a release would let the clock tick once more and move the gauge before it
    // noticed bShot.
    StopCoroutine("GameTimer");
    Calls::Sound::PlaySFX(SOUND::SFX_LEVELUP1);
    bShot = true;
    // Copied once, so that the arrow's two positions and the score all come from the same aim.
    const engine::Vec3 aim = gCursor ? gCursor->localPosition : engine::Vec3{};
    if (gArrow) {
        gArrow->SetActive(true);
        gArrow->localPosition = {aim.x, aim.y, gArrow->localPosition.z};
        if (gArrow->animator) engine::PlayAnimation(*gArrow, "Ani_Archery");
    }
    // Quarter size matches the aiming view, which is a quarter of the target's scale; full size
    // returns with the target view below.
    if (gArrowIn) gArrowIn->localScale = {0.25f, 0.25f, 0.25f};
    co_await engine::WaitForSeconds(0.5f);

    if (tScore) tScore->SetActive(true);
    if (gArcherys) gArcherys->SetActive(false);
    if (gArchery) gArchery->SetActive(true);
    if (gArrowIn) gArrowIn->localScale = {1, 1, 1};
    // An aim of (15, 20) lands at (60, 80), so d is 100; score and jewels both use this distance.
    const engine::Vec2 landed{aim.x * 4, aim.y * 4};
    if (gArrow) gArrow->localPosition = {landed.x, landed.y, gArrow->localPosition.z};
    const float d = std::sqrt(landed.x * landed.x + landed.y * landed.y);
    const int score = MiniScore::ArcheryScore(d);
    GLOBAL::miniScore = score;
    if (tScore && tScore->text) tScore->text->value = std::to_string(score);
    GLOBAL::miniJewel = MiniScore::ArcheryJewel(d);
    if (gCursor) gCursor->SetActive(false);
    co_await engine::WaitForSeconds(0.5f);
    Calls::Popups::ShowPopup(DEFINE::POPUP::POPUP_MINI_REWARD);
}

}  // namespace Prj::MiniGame
