/*
 * Turns a press on a game's button into a scene change. The chosen index stays in
 * GLOBAL::iSelectMiniType, where PopupMiniResult reads it when the result is collected.
 */
#include "game/popup/PopupMinigame.h"

#include <string>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "game/calls/GameCalls.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/SceneCalls.h"
#include "game/calls/SoundCalls.h"
#include "services/sound/SOUND.h"

namespace Prj::Popup {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;

void PopupMinigame::Awake() {
    RegisterHandler("TouchStartGame", [this](int idx) { TouchStartGame(idx); });
    RegisterHandler("TouchClose", [this] { TouchClose(); });
}

void PopupMinigame::TouchStartGame(int iIdx) {
    core::Log::Debug("TouchStartGame : " + std::to_string(iIdx));
    GLOBAL::iSelectMiniType = iIdx;
    StopAllCoroutines();
    GLOBAL::bMiniStart = false;
    Calls::Sound::PlayBGM(SOUND::BGM_GAME_MINI, true);
    Calls::Game::StopIncome();
    if (iIdx < 0 || iIdx >= DEFINE::MINI_MAX) return;
    // Relies on the mini-game scenes following MINI1 in the enum in index order: index 0 gives
    // MINI1, and a higher index the value that many places on.
    if (!Calls::Scene::ChangeScene(static_cast<DEFINE::SCENE>(static_cast<int>(DEFINE::SCENE::MINI1) + iIdx)))
        core::Log::Error("PopupMinigame: no scene manager; the scene stays");
}

}  // namespace Prj::Popup
