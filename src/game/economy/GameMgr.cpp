/*
 * Starts and winds down the economy of the game scene around the state in GLOBAL. Start reads the
 * mental stat and the income rates from there, so they must be filled in before it runs. The drone
 * is a cycle of short steps, not one loop: Dron waits, FlyDron starts the tween, and the tween's
 * completion calls EndDronFlight, which starts Dron again. The autosave is an endless routine
 * beside it.
 */
#include "game/economy/GameMgr.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/template/BehaviourRegistry.h"
#include "engine/template/Binder.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/SoundCalls.h"
#include "game/economy/IncomeHost.h"
#include "game/economy/LevelMgr.h"
#include "game/economy/TouchMgr.h"
#include "services/sound/SOUND.h"

namespace Prj::Game {
namespace {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;
using POPUP = DEFINE::POPUP;

// Scenes after the intro (mini-games, PvP): coming back from one of them.
constexpr int kLastStartupScene = static_cast<int>(DEFINE::SCENE::GAME);

}  // namespace

void GameMgr::Bind(engine::Binder& binder) {
    binder.BindNode("gDron", gDron);
}

void GameMgr::Awake() {
    RegisterHandler("TouchDron", [this] { TouchDron(); });
}

void GameMgr::Start() {
    // LevelUpMental leaves the same value in both fields, so a tap pays the stat's amount from the
    // start of the scene.
    GLOBAL::TouchEnergy = GLOBAL::MentalStat.fCurStat;
    StartGetEnergy();
    StartGetMoney();
    Calls::Sound::PlayBGM(SOUND::BGM_GAME, false);
    ShowGreetingPopups();
    mySequence = engine().tweens().CreateSequence();
    GLOBAL::bSlideShow = false;
    if (gDron) gDron->SetActive(false);
    StartCoroutine("Dron", Dron());
    StartCoroutine("AutoSave", AutoSave());
}

// Coming back from a later scene shows the mini-game popup alone, and the early return also skips
// LoadRewardTime. Otherwise several flags may be set at once, and each asks for its own popup in
// this order.
void GameMgr::ShowGreetingPopups() {
    if (GLOBAL::PreviousSceneIdx > kLastStartupScene) {
        Calls::Popups::ShowPopup(POPUP::POPUP_MINIGAME);
        return;
    }
    Calls::Save::LoadRewardTime();
    if (GLOBAL::bShowRewardPopup) Calls::Popups::ShowPopup(POPUP::POPUP_REWARD);
    if (GLOBAL::bDailyRewardShow) Calls::Popups::ShowPopup(POPUP::POPUP_DAILY);
    if (GLOBAL::bEvtDailyRewardShow) Calls::Popups::ShowPopup(POPUP::POPUP_DAILYBONUS_EVENT);
    if (GLOBAL::bEvtDailyRewardShow2) Calls::Popups::ShowPopup(POPUP::POPUP_DAILYBONUS_EVENT2);
}

// The flags say "started in this process"; a host that went with its engine (a new engine in the same
// process: tests, the headless runner) is started again.
void GameMgr::StartGetEnergy() {
    if (GLOBAL::bEnergyStart && IncomeHost::Inst && IncomeHost::Inst->IsEnergyRunning()) return;
    // Leaves before the flag is set. LevelUpMuscle calls in again after raising the rate, so the
    // first muscle level can start the income.
    if (GLOBAL::WaitEnergy == 0) return;
    GLOBAL::bEnergyStart = true;
    IncomeHost::Get().StartEnergy();
}

void GameMgr::StartGetMoney() {
    if (GLOBAL::bMoneyStart && IncomeHost::Inst && IncomeHost::Inst->IsMoneyRunning()) return;
    // As for energy: SelectJob calls in again once a job has set the rate.
    if (GLOBAL::WaitMoney == 0) return;
    GLOBAL::bMoneyStart = true;
    IncomeHost::Get().StartMoney();
}

void GameMgr::TouchDron() {
    if (!gDron || !gDron->activeSelf()) return;  // a second press of the same flight
    gDron->SetActive(false);
    Calls::Popups::ShowPopup(POPUP::POPUP_AD);
}

engine::Routine GameMgr::Dron() {
    co_await engine::WaitForSeconds(DEFINE::DRON_APPEAR_TIME);
    // Without an energy income, or without a drone node, this turn is skipped and a fresh routine
    // waits the full DRON_APPEAR_TIME again.
    if (GLOBAL::WaitEnergy == 0 || !gDron) {
        StartCoroutine("Dron", Dron());
        co_return;
    }
    FlyDron();
}

void GameMgr::FlyDron() {
    Calls::Sound::PlaySFX(SOUND::SFX_ANGEL);
    // The last flight left the node near DRON_END_X, so it is put back before it is shown; z keeps
    // its value.
    gDron->localPosition = {DRON_START_X, DRON_START_Y, gDron->localPosition.z};
    gDron->SetActive(true);
    // The flight ends the same way whether the drone was pressed or not, so the next one always comes
    // DRON_APPEAR_TIME after it.
    engine::Tween move = engine().tweens().MoveLocalX(gDron, DRON_END_X, DEFINE::DRON_FLYING_TIME);
    move.OnComplete([this] { EndDronFlight(); });
    if (mySequence.IsNull()) mySequence = engine().tweens().CreateSequence();
    mySequence.Append(move);
}

void GameMgr::EndDronFlight() {
    // A completion may arrive once the object counts as destroyed; no new cycle may be started on
    // it then.
    if (IsDestroyed()) return;
    if (gDron) gDron->SetActive(false);
    StartCoroutine("Dron", Dron());
}

engine::Routine GameMgr::AutoSave() {
    // The wait comes first, so entering the scene does not save by itself.
    for (;;) {
        co_await engine::WaitForSeconds(DEFINE::SAVE_TIME);
        Calls::Save::SaveData();
        Calls::Save::Checkpoint();
    }
}

void GameMgr::OnDisable() {
    // Ticks and taps change the balances between autosaves; without these saves, up to SAVE_TIME
    // seconds of them could be lost on leaving the scene.
    core::Log::Debug("GameMgr OnDisable: saving balances");
    Calls::Save::SaveRewardTime();
    Calls::Save::SaveEnergy();
    Calls::Save::SaveMoney();
    Calls::Save::SaveSkills();
}

void GameMgr::OnDestroy() {
    // The flight's completion callback captures this object, so the sequence holding the flight
    // must end with it.
    mySequence.Kill();
}

void RegisterEconomyBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<GameMgr>("GameMgr");
    registry.Register<LevelMgr>("LevelMgr");
    registry.Register<TouchMgr>("TouchMgr");
}

}  // namespace Prj::Game
