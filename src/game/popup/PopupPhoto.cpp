/*
 * Routes the buttons to the photo picker. Picking shuts the touch gate and hides the popup, while
 * resetting leaves both as they are, so the player can still pick a photo afterwards.
 */
#include "game/popup/PopupPhoto.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "game/calls/PickerCalls.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SoundCalls.h"
#include "services/sound/SOUND.h"

namespace Prj::Popup {

using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;

void PopupPhoto::Awake() {
    // Two handler names lead to the same method, so a template may use either.
    RegisterHandler("TouchPick", [this] { TouchPhoto(); });
    RegisterHandler("TouchPhoto", [this] { TouchPhoto(); });
    RegisterHandler("TouchReset", [this] { TouchReset(); });
    RegisterHandler("TouchClose", [this] { TouchClose(); });
}

void PopupPhoto::TouchPhoto() {
    core::Log::Debug("TouchPhoto");
    if (!GLOBAL::bTouch) return;
    GLOBAL::bTouch = false;
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    Calls::Picker::OpenPicker();
    Calls::Popups::HidePopup();
}

void PopupPhoto::TouchReset() {
    core::Log::Debug("TouchReset");
    if (!GLOBAL::bTouch) return;
    Calls::Picker::ResetFace();
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
}

}  // namespace Prj::Popup
