/*
 * Adds up unscaled play time for a returning player and, from kAfterSeconds on, tries each frame
 * until the screen is clear, then asks for the sale popup and stops counting.
 */
#include "game/popup/SaleMoment.h"

#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "game/calls/PopupCalls.h"

namespace Prj::Popup {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

void SaleMoment::Start() {
    returning_ = !GLOBAL::bFirst;
}

void SaleMoment::Update() {
    if (shown_ || !returning_) return;
    played_ += engine().clock().unscaledDeltaTime();
    if (played_ < kAfterSeconds) return;
    if (GLOBAL::bPopupShow || GLOBAL::bSlideShow || GLOBAL::bTuto) return;
    shown_ = true;
    Calls::Popups::ShowPopup(DEFINE::POPUP::POPUP_SALE);
}

}  // namespace Prj::Popup
