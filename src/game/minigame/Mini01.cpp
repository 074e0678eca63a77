/*
 * Runs a three-tap timing game as a small state machine in iStep, with bStart marking the first
 * tap. Update turns scaled time into fixed CursorStep calls that move fX, and OnTouchStart samples
 * fX into point1 and then point2. Either the last tap or CursorStep starts the Punch coroutine,
 * which plays the hit, calls Score to fill the GLOBAL results and then opens the reward popup.
 * GLOBAL::bMiniStart gates both the taps and the cursor.
 */
#include "game/minigame/Mini01.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/scene/AnimatorPlayer.h"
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
using MUSCLE_UP = DEFINE::MUSCLE_UP;

void Mini01::Bind(engine::Binder& binder) {
    binder.BindNode("imgGauge1", imgGauge1);
    binder.BindNode("tScore", tScore);
    binder.BindNode("gCursor", gCursor);
    binder.BindNode("aniMeat", aniMeat);
    binder.BindNodes("gGuide", gGuide);
    binder.BindNode("gHitEff", gHitEff);
}

void Mini01::Awake() {
    RegisterHandler("TouchClose", [this] { TouchClose(); });
}

void Mini01::Start() {
    bStart = false;
    iStep = 0;
    iDir = 0;
    fX = point1 = point2 = 0;
    if (imgGauge1 && imgGauge1->fill) imgGauge1->fill->amount = 0;
    if (aniMeat && aniMeat->animator) aniMeat->animator->enabled = false;
    if (gHitEff) gHitEff->SetActive(false);
    if (tScore && tScore->text) tScore->text->value.clear();

    // Summed afresh from zero: five levels of 10 give maxPoint 50, the base that Score scales.
    maxPoint = 0;
    for (MUSCLE_UP group : {MUSCLE_UP::ABS, MUSCLE_UP::ARM_LOWER, MUSCLE_UP::ARM_UPPER, MUSCLE_UP::CHEST,
                            MUSCLE_UP::LATISSIMUS})
        maxPoint += T_BigInteger(GLOBAL::MuscleStat[static_cast<size_t>(group)].iLevel);
    core::Log::Debug("maxPoint:" + maxPoint.ToString());
    curPoint = 0;

    SubscribeGestures({.onTouchStart = [this](const engine::TouchEvent&) { OnTouchStart(); }});
    ShowGuide(0);
    Calls::Sound::PlayBGM(SOUND::BGM_GAME_MINI, false);
    Calls::Popups::ShowPopup(DEFINE::POPUP::POPUP_MINI_TUTORIAL);
}

// An idx that matches no entry hides them all, which is how ShowGuide(-1) clears the hints.
void Mini01::ShowGuide(int idx) {
    for (size_t i = 0; i < gGuide.size(); ++i)
        if (gGuide[i]) gGuide[i]->SetActive(static_cast<int>(i) == idx);
}

void Mini01::Update() {
    if (!GLOBAL::bMiniStart || !bStart || iStep > 1) {
        // Dropping the remainder while idle keeps old time from making the cursor leap once it
        // runs.
        stepTime_ = 0;
        return;
    }
    stepTime_ += static_cast<double>(engine().clock().DeltaScaledMicros()) / 1e6;
    // A 40 ms frame runs two steps and carries about 6.7 ms over. iStep is tested each round
    // because CursorStep may itself end the run.
    while (stepTime_ >= kStepSeconds && iStep <= 1) {
        stepTime_ -= kStepSeconds;
        CursorStep();
    }
}

void Mini01::CursorStep() {
    if (iDir == 0) {
        fX += 0.01f;
        if (fX >= 1) iDir = 1;
    } else {
        fX -= 0.01f;
        if (fX <= 0) {
            if (iStep == 1) {
                // Leaving step 1 here keeps a later tap from starting a second Punch; fX is graded
                // before it is zeroed below.
                iStep = 2;
                point2 = MiniScore::PunchGrade(fX, true);
                StartCoroutine("Punch", Punch());
            } else {
                iStep = 0;
                iDir = 0;
            }
            fX = 0;
        }
    }
    // The gauge follows only in step 0, so it freezes at the power tap. The cursor spans x -348 to
    // 348; fX 0.5 puts it at 0.
    if (iStep == 0 && imgGauge1 && imgGauge1->fill) imgGauge1->fill->amount = fX;
    if (iStep <= 1 && gCursor) gCursor->localPosition = {fX * 696 - 348, -355, 0};
}

void Mini01::OnTouchStart() {
    core::Log::Debug("OnTouchStart");
    if (!GLOBAL::bMiniStart) return;
    if (!bStart) {
        bStart = true;
        ShowGuide(1);
        return;
    }
    if (iStep == 0) {
        point1 = fX;
        iStep = 1;
        // From here the cursor only runs left, so a power tap at 0.3 leaves about 30 steps, half a
        // second, for the punch.
        iDir = 1;
        ShowGuide(2);
        return;
    }
    if (iStep == 1) {
        iStep = 2;
        point2 = MiniScore::PunchGrade(fX, false);
        ShowGuide(-1);
        if (gHitEff) gHitEff->SetActive(true);
        Calls::Sound::PlaySFX(SOUND::SFX_MINI1);
        StartCoroutine("Punch", Punch());
    }
}

// The score appears 0.68 s after the punch starts and the popup at 1.18 s, so the GLOBAL results
// are written before the popup opens.
engine::Routine Mini01::Punch() {
    co_await engine::WaitForSeconds(0.18f);
    iStep = 3;
    if (aniMeat && aniMeat->animator) {
        aniMeat->animator->enabled = true;
        engine::PlayAnimation(*aniMeat, "Ani_PunchMachine");
    }
    co_await engine::WaitForSeconds(0.5f);
    Score();
    co_await engine::WaitForSeconds(0.5f);
    Calls::Popups::ShowPopup(DEFINE::POPUP::POPUP_MINI_REWARD);
}

void Mini01::Score() {
    curPoint = MiniScore::PunchScore(maxPoint, point1, point2);
    if (tScore && tScore->text) tScore->text->value = curPoint.ToString();
    iStep = 3;
    GLOBAL::miniScore = curPoint;
    GLOBAL::miniJewel = MiniScore::PunchJewel(curPoint);
}

void Mini01::TouchClose() {
    if (!Calls::Scene::ChangeScene(DEFINE::SCENE::GAME))
        core::Log::Error("Mini01: no scene manager; the scene stays");
}

}  // namespace Prj::MiniGame
