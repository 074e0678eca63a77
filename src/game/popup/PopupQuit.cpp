#include "game/popup/PopupQuit.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "game/popup/PopupCalls.h"
#include "services/sound/SOUND.h"

namespace Prj::Popup {

using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;

void PopupQuit::Awake() {
    RegisterHandler("TouchClose", [this] { TouchClose(); });
    RegisterHandler("TouchQuit", [this] { TouchQuit(); });
}

void PopupQuit::OnShowPopup() {
    BasePopup::OnShowPopup();
    Calls::SaveData();
}

void PopupQuit::OnHidePopup() {
    BasePopup::OnHidePopup();
}

void PopupQuit::OnHidePopupNow() {
    BasePopup::OnHidePopupNow();
}

void PopupQuit::TouchClose() {
    core::Log::Debug("TouchClose");
    if (!GLOBAL::bTouch) return;
    GLOBAL::bTouch = false;
    Calls::PlaySFX(SOUND::SFX_BTN0);
    Calls::HidePopup();
}

void PopupQuit::TouchQuit() {
    if (!GLOBAL::bTouch) return;
    engine().Quit();
}

}  // namespace Prj::Popup
