/*
 * Plays the mini-games through the interface, with taps and button presses, and reads the running
 * game's fields only to time its input. PlayReady takes each game marked ready through PlayOne:
 * choice, scene, tutorial, the game's own routine, then CollectResult, which brings the choice
 * back for the next one. A failed step is logged with the game's number and ends the round.
 */
#include "harnok-sim/MiniGamePlayer.h"

#include <string>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/harness/SceneHarness.h"
#include "engine/scene/Node.h"
#include "game/calls/SaveCalls.h"
#include "game/minigame/Mini01.h"
#include "game/minigame/Mini02.h"
#include "game/minigame/Mini03.h"
#include "game/minigame/Mini04.h"
#include "harnok-sim/ScriptedPlayer.h"

namespace harnok {
namespace {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using POPUP = ScriptedPlayer::POPUP;
constexpr float kFrame = 1.0f / 60.0f;
// Indexed by game type, so there must be an entry for each type below MINI_MAX.
const POPUP kTutorials[] = {POPUP::POPUP_MINI_TUTORIAL, POPUP::POPUP_MINI_TUTORIAL01,
                            POPUP::POPUP_MINI_TUTORIAL02, POPUP::POPUP_MINI_TUTORIAL03};

// Looks in the current scene, so it's called anew for each game; null when the scene has no such
// behaviour.
template <class T>
T* Game(ScriptedPlayer& p) {
    return p.harness().engine().SceneRoot().GetBehaviourInChildren<T>();
}

}  // namespace

// Goes through all types without stopping at the first ready one, because each check may change
// its flag and PlayReady reads these flags afterwards.
bool MiniGamePlayer::AnyReady() {
    bool any = false;
    for (int type = 0; type < DEFINE::MINI_MAX; ++type) {
        // The rest is measured against the clock: as the choice's rows do, check it again.
        Prj::Calls::Save::GetMiniCheck(type);
        any = any || GLOBAL::bPlayMini[static_cast<size_t>(type)];
    }
    return any;
}

bool MiniGamePlayer::Fail(const char* what) {
    core::Log::Error(std::string("mini-games: game ") + std::to_string(type_) + ": " + what);
    return false;
}

void MiniGamePlayer::Report(int type, MiniGamePlayer::Stage stage) {
    if (onStage) onStage(type, stage);
}

// After a collected result the choice is already open and is used as it is; any other popup is
// closed first to free the button.
bool MiniGamePlayer::OpenChoice() {
    if (p_.ShownPopup() == POPUP::POPUP_MINIGAME) return true;
    if (p_.ShownPopup() != POPUP::NONE) p_.CloseAllPopups();
    return p_.TapButton(p_.FindButton("BtnMiniGame")) && p_.WaitForPopup(POPUP::POPUP_MINIGAME);
}

int MiniGamePlayer::PlayReady() {
    int played = 0;
    for (int type = 0; type < DEFINE::MINI_MAX; ++type) {
        if (!GLOBAL::bPlayMini[static_cast<size_t>(type)]) continue;
        // Stops at the first failure, since it's unclear which scene or popup is then open. The
        // failed game isn't counted.
        if (!PlayOne(type)) break;
        ++played;
    }
    p_.CloseAllPopups();
    return played;
}

bool MiniGamePlayer::PlayOne(int type) {
    type_ = type;
    if (!OpenChoice()) return Fail("the choice did not open");
    engine::Node* row = p_.harness().engine().SceneRoot().FindDeep("Row" + std::to_string(type));
    if (!row || !p_.TapButton(p_.FindButton("BtnPlay", row))) return Fail("its play button was not there");
    // The mini-game scenes start at entry 3 of the table, so type 2 opens entry 5.
    const std::string scene(DEFINE::SCENE_NAME[3 + static_cast<size_t>(type)]);
    if (!p_.StepUntilScene(scene, 2)) return Fail("its scene did not open");
    if (!p_.WaitForPopup(kTutorials[type]) || !p_.PressInPopup("BtnStart")) return Fail("no tutorial");
    p_.Wait(0.1);
    Report(type, Stage::Start);
    const bool ok = type == 0   ? PlayPunch()
                    : type == 1 ? PlayTanks()
                    : type == 2 ? PlayKick()
                                : PlayArchery();
    if (!ok) return false;
    return CollectResult();
}

bool MiniGamePlayer::CollectResult() {
    if (!p_.WaitForPopup(POPUP::POPUP_MINI_REWARD, 10)) return Fail("no result");
    Report(type_, Stage::Result);
    // Doubling is optional and skipped when its button can't be pressed; collecting is required.
    if (p_.PressInPopup("BtnDouble")) p_.Wait(0.3);
    if (!p_.PressInPopup("BtnCollect")) return Fail("the result could not be collected");
    if (!p_.StepUntilScene("GameScene", 2)) return Fail("the game scene did not come back");
    return p_.WaitForPopup(POPUP::POPUP_MINIGAME) || Fail("the choice did not open again");
}

bool MiniGamePlayer::PlayPunch() {
    auto& h = p_.harness();
    const engine::Vec2 field{0, -200};
    h.Tap(field);
    auto* game = Game<Prj::MiniGame::Mini01>(p_);
    // At most 400 frames, about 6.7 s, so a marker that never gets there can't hang the run.
    // Without a game both waits are skipped, and CollectResult notices the missing result.
    for (int i = 0; i < 400 && game && game->fX < 0.99f; ++i) h.StepFrames(1, kFrame);
    h.Tap(field);  // full power
    for (int i = 0; i < 400 && game && game->fX > 0.345f; ++i) h.StepFrames(1, kFrame);
    Report(type_, Stage::MidPlay);
    h.Tap(field);  // on the gold mark
    return true;
}

bool MiniGamePlayer::PlayTanks() {
    auto& h = p_.harness();
    auto* game = Game<Prj::MiniGame::Mini02>(p_);
    if (!game) return Fail("no tank game");
    for (int i = 0; i < 60 * 32 && game->lTime > 0; ++i) {
        h.Tap({0, -40});
        // Reported after tap 301, and not at all if the time runs out sooner.
        if (i == 60 * 5) Report(type_, Stage::MidPlay);
    }
    return true;
}

bool MiniGamePlayer::PlayKick() {
    auto& h = p_.harness();
    auto* game = Game<Prj::MiniGame::Mini03>(p_);
    if (!game || !game->gArrow) return Fail("no kick game");
    h.Tap({150, 0});
    for (int i = 0; i < 600; ++i) {
        const float z = game->gArrow->localRotation.z;
        // Waits up to 10 s for the arrow to enter this window; the second tap follows even if it
        // never did.
        if (z > 0.42f && z < 0.48f) break;
        h.StepFrames(1, kFrame);
    }
    h.Tap({150, 0});
    p_.Wait(2.0);
    Report(type_, Stage::MidPlay);
    return true;
}

bool MiniGamePlayer::PlayArchery() {
    auto& h = p_.harness();
    auto* game = Game<Prj::MiniGame::Mini04>(p_);
    if (!game) return Fail("no archery game");
    // The shake adds 0 to fFlicker on both axes: aim half of it down and left.
    // Out past the drag threshold first, then to the aim, so that a steady hand can aim at the centre.
    const float half = game->fFlicker / 2;
    const engine::Vec2 grip{100, -200};
    // Each event gets a frame of its own, so the game sees press, drag and release one after
    // another.
    auto post = [&h](engine::PointerPhase phase, engine::Vec2 canvas) {
        h.engine().input().Post(engine::PointerEvent{phase, 0, h.engine().camera().CanvasToScreen(canvas)});
        h.StepFrames(1, kFrame);
    };
    post(engine::PointerPhase::Down, grip);
    post(engine::PointerPhase::Move, {grip.x + 20, grip.y + 20});
    for (int i = 1; i <= 4; ++i)
        post(engine::PointerPhase::Move, {grip.x - half * i / 4, grip.y - half * i / 4});
    // Released where the last move ended, so letting go doesn't shift the aim.
    post(engine::PointerPhase::Up, {grip.x - half, grip.y - half});
    p_.Wait(0.25);
    Report(type_, Stage::MidPlay);
    return true;
}

}  // namespace harnok
