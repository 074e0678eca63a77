/*
 * Runs a timed tapping game in which taps wear down iHp and GLOBAL::miniScore counts the tanks
 * destroyed. The first tap starts the GameTimer coroutine; later ones do damage in OnTouchStart,
 * which hands over to NewTank when the hit points run out. Both coroutines and the tap handler
 * share GLOBAL::bMiniStart: it is cleared while a tank is being replaced and when time is up, and
 * taps are ignored meanwhile. GameTimer works out the jewels last and opens the reward popup.
 */
#include "game/minigame/Mini02.h"

#include <string>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/scene/Ref.h"
#include "engine/template/Binder.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/SceneCalls.h"
#include "game/calls/SoundCalls.h"
#include "game/minigame/MiniScore.h"
#include "services/sound/SOUND.h"

namespace Prj::MiniGame {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;

void Mini02::Bind(engine::Binder& binder) {
    binder.BindNode("imgGauge", imgGauge);
    binder.BindNode("tScore", tScore);
    binder.BindNode("tTime", tTime);
    binder.BindNode("gHitEff", gHitEff);
    binder.BindNodes("gTank", gTank);
    binder.BindNodes("gGuide", gGuide);
}

void Mini02::Awake() {
    RegisterHandler("TouchClose", [this] { TouchClose(); });
}

void Mini02::SetText(engine::Node* label, const std::string& value) {
    if (label && label->text) label->text->value = value;
}

void Mini02::Start() {
    bStart = false;
    bEff = false;
    if (imgGauge && imgGauge->fill) imgGauge->fill->amount = 1;
    lTime = 30;
    SetText(tTime, "30");
    iHp = 100;
    if (tScore) tScore->SetActive(false);
    // Destroyed tanks only add to this count, so the score of an earlier game has to be cleared
    // here.
    GLOBAL::miniScore = 0;
    iTankIdx = 0;
    if (gHitEff) gHitEff->SetActive(false);
    maxPoint = MiniScore::TankDamage(GLOBAL::iMusclePoint);
    core::Log::Debug("maxPoint:" + std::to_string(maxPoint));
    Calls::Sound::PlayBGM(SOUND::BGM_GAME_MINI, false);
    Calls::Popups::ShowPopup(DEFINE::POPUP::POPUP_MINI_TUTORIAL01);
    SubscribeGestures({.onTouchStart = [this](const engine::TouchEvent&) { OnTouchStart(); }});
}

void Mini02::Update() {
    if (!GLOBAL::bMiniStart || !bStart) return;
    // Counts frames, not time: a tap sets it to 4 and the fifth Update takes it below zero, so
    // quick tapping keeps the effect lit.
    --iCheckFrame;
    if (iCheckFrame < 0 && gHitEff && gHitEff->activeSelf()) gHitEff->SetActive(false);
}

void Mini02::ShowTank(int idx) {
    for (size_t i = 0; i < gTank.size(); ++i)
        if (gTank[i]) gTank[i]->SetActive(static_cast<int>(i) == idx);
    if (idx >= 0 && idx < static_cast<int>(gTank.size()) && gTank[static_cast<size_t>(idx)])
        gTank[static_cast<size_t>(idx)]->localScale = {kTankScale, kTankScale, kTankScale};
    // A negative idx hides every look but keeps the last index, so iTankIdx never goes negative.
    iTankIdx = idx < 0 ? iTankIdx : idx;
}

void Mini02::OnTouchStart() {
    if (!GLOBAL::bMiniStart) return;
    if (!bStart) {
        bStart = true;
        if (!gGuide.empty() && gGuide[0]) gGuide[0]->SetActive(false);
        if (tScore) tScore->SetActive(true);
        SetText(tScore, "0");
        iCheckFrame = 4;
        StartCoroutine("GameTimer", GameTimer());
        return;
    }
    iCheckFrame = 4;
    if (gHitEff && !gHitEff->activeSelf()) gHitEff->SetActive(true);
    iHp -= maxPoint;
    if (iHp == 60) ShowTank(1);
    if (iHp == 20) ShowTank(2);
    // Looked up after the ShowTank calls, so it is the look on screen now, the one to hide or
    // shake.
    engine::Node* shown =
        iTankIdx < static_cast<int>(gTank.size()) ? gTank[static_cast<size_t>(iTankIdx)] : nullptr;
    if (iHp <= 0) {
        // Clamped so that the gauge below ends at empty: with 30 damage the fourth tap takes 10 to
        // -20, stored as 0.
        iHp = 0;
        Calls::Sound::PlaySFX(SOUND::SFX_MINI2_2);
        // Shuts out taps until NewTank has refilled the hit points, so one tank cannot be counted
        // twice.
        GLOBAL::bMiniStart = false;
        GLOBAL::miniScore += 1;
        shake_.Kill();
        if (shown) shown->SetActive(false);
        SetText(tScore, GLOBAL::miniScore.ToString());
        StartCoroutine("NewTank", NewTank());
    } else {
        Calls::Sound::PlaySFX(SOUND::SFX_MINI2);
        bEff = true;
        if (shown) {
            // A shake still playing ends first, so the punches never drift the tank's size.
            shake_.Kill();
            shown->localScale = {kTankScale, kTankScale, kTankScale};
            // The tween may outlive this component, so the callback holds a Ref and checks it
            // instead of capturing this.
            engine::Ref<Mini02> self(this);
            shake_ = engine().tweens().PunchScale(shown, {0.15f, 0.15f, 0.15f}, 0.05f, 10, 1);
            shake_.OnComplete([self] {
                if (Mini02* game = self.Get(); game && !game->IsDestroyed()) game->AniEnd();
            });
        }
    }
    if (imgGauge && imgGauge->fill) imgGauge->fill->amount = static_cast<float>(iHp) / 100.0f;
}

engine::Routine Mini02::NewTank() {
    co_await engine::WaitForSeconds(0.1f);
    iHp = 100;
    ShowTank(0);
    if (imgGauge && imgGauge->fill) imgGauge->fill->amount = 1;
    // The clock may run out during the 0.1 s wait; without this test the new tank would open the
    // game to taps again after time is up.
    if (lTime > 0) GLOBAL::bMiniStart = true;
}

// Ticks once a second from the first tap, so lTime reaches 0 after 30 waits and the popup follows
// a second later.
engine::Routine Mini02::GameTimer() {
    for (;;) {
        co_await engine::WaitForSeconds(1);
        --lTime;
        SetText(tTime, std::to_string(lTime));
        if (lTime <= 0) break;
    }
    // Taken from the final count and stored before the reward popup is shown.
    GLOBAL::miniJewel = MiniScore::TankJewel(GLOBAL::miniScore);
    GLOBAL::bMiniStart = false;
    if (gGuide.size() > 1 && gGuide[1]) gGuide[1]->SetActive(true);
    if (gHitEff) gHitEff->SetActive(false);
    co_await engine::WaitForSeconds(1);
    Calls::Popups::ShowPopup(DEFINE::POPUP::POPUP_MINI_REWARD);
}

void Mini02::TouchClose() {
    if (!Calls::Scene::ChangeScene(DEFINE::SCENE::GAME))
        core::Log::Error("Mini02: no scene manager; the scene stays");
}

}  // namespace Prj::MiniGame
