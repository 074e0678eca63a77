/*
 * Saves while opening, not while quitting, so TouchQuit only has to check the touch gate and ask
 * the engine to quit. Closing is left to the inherited TouchClose.
 */
#include "game/popup/PopupQuit.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/SoundCalls.h"

namespace Prj::Popup {

using Quellin::Global::GLOBAL;

void PopupQuit::Awake() {
    RegisterHandler("TouchClose", [this] { TouchClose(); });
    RegisterHandler("TouchQuit", [this] { TouchQuit(); });
}

void PopupQuit::OnShowPopup() {
    BasePopup::OnShowPopup();
    Calls::Save::SaveData();
}

void PopupQuit::TouchQuit() {
    if (!GLOBAL::bTouch) return;
    engine().Quit();
}

}  // namespace Prj::Popup
