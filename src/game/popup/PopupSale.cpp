/*
 * Closes the offer, or opens the shop and then closes it. Both paths shut the touch gate before
 * doing anything else, so a second press that finds it shut is ignored.
 */
#include "game/popup/PopupSale.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SlideCalls.h"
#include "game/calls/SoundCalls.h"
#include "services/sound/SOUND.h"

namespace Prj::Popup {

using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;

void PopupSale::Awake() {
    RegisterHandler("TouchClose", [this] { TouchClose(); });
    RegisterHandler("TouchBuy", [this] { GoShop(); });
    RegisterHandler("GoShop", [this] { GoShop(); });
}

void PopupSale::TouchClose() {
    core::Log::Debug("TouchClose");
    if (!GLOBAL::bTouch) return;
    GLOBAL::bTouch = false;
    Calls::Sound::PlaySFX(SOUND::SFX_JEWEL);
    Calls::Popups::HidePopup();
}

void PopupSale::GoShop() {
    core::Log::Debug("GoShop");
    if (!GLOBAL::bTouch) return;
    GLOBAL::bTouch = false;
    Calls::Sound::PlaySFX(SOUND::SFX_JEWEL);
    // The shop refuses to open while a popup is marked shown.
    GLOBAL::bPopupShow = false;
    // PopupMgr::HidePopup goes by its list of active ids and not by bPopupShow, so clearing the
    // flag first does not stop the close below.
    Calls::Slide::TouchShop();
    Calls::Popups::HidePopup();
}

}  // namespace Prj::Popup
