#include "game/popup/PopupQuit.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/SoundCalls.h"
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
    Calls::Save::SaveData();
}

void PopupQuit::TouchClose() {
    core::Log::Debug("TouchClose");
    if (!GLOBAL::bTouch) return;
    GLOBAL::bTouch = false;
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    Calls::Popups::HidePopup();
}

void PopupQuit::TouchQuit() {
    if (!GLOBAL::bTouch) return;
    engine().Quit();
}

}  // namespace Prj::Popup
