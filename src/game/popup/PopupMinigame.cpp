#include "game/popup/PopupMinigame.h"

#include <string>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "game/minigame/MiniCalls.h"
#include "services/sound/SOUND.h"

namespace Prj::Popup {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;
namespace Calls = Prj::MiniGame::Calls;

void PopupMinigame::Awake() {
    RegisterHandler("TouchStartGame", [this](int idx) { TouchStartGame(idx); });
    RegisterHandler("TouchClose", [this] { TouchClose(); });
}

void PopupMinigame::TouchStartGame(int iIdx) {
    core::Log::Debug("TouchStartGame : " + std::to_string(iIdx));
    GLOBAL::iSelectMiniType = iIdx;
    StopAllCoroutines();
    GLOBAL::bMiniStart = false;
    Calls::PlayBGM(SOUND::BGM_GAME_MINI, true);
    Calls::StopSharedRoutines();
    if (iIdx < 0 || iIdx >= DEFINE::MINI_MAX) return;
    Calls::ChangeScene(static_cast<DEFINE::SCENE>(static_cast<int>(DEFINE::SCENE::MINI1) + iIdx));
}

void PopupMinigame::TouchClose() {
    core::Log::Debug("TouchClose");
    if (!GLOBAL::bTouch) return;
    GLOBAL::bTouch = false;
    Calls::PlaySFX(SOUND::SFX_BTN0);
    Calls::HidePopup();
}

}  // namespace Prj::Popup
