/*
 * Raises GLOBAL::bMiniStart when the player closes the popup, then hides it. The touch gate is
 * shut first, so a press that finds it still shut does nothing.
 */
#include "game/popup/PopupMiniTuto.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/SceneCalls.h"
#include "game/calls/SoundCalls.h"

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
    Calls::Popups::HidePopup();
}

}  // namespace Prj::Popup
