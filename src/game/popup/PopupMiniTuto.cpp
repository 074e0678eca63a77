#include "game/popup/PopupMiniTuto.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "game/minigame/MiniCalls.h"

namespace Prj::Popup {

using Quellin::Global::GLOBAL;

void PopupMiniTuto::Awake() {
    RegisterHandler("TouchClose", [this] { TouchClose(); });
}

void PopupMiniTuto::TouchClose() {
    core::Log::Debug("TouchClose");
    if (!GLOBAL::bTouch) return;
    GLOBAL::bTouch = false;
    GLOBAL::bMiniStart = true;
    MiniGame::Calls::HidePopup();
}

}  // namespace Prj::Popup
