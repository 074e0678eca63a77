/*
 * Offers an advert and swaps this popup for the reward popup when the advert call reports back.
 * The TouchAd and TouchReward handlers make the same request, which is refused while
 * GLOBAL::bTouch is false, and the callback ends in GetReward.
 */
#include "game/popup/PopupAd.h"

#include "core/log/Log.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/scene/Ref.h"
#include "game/calls/AdsCalls.h"
#include "game/calls/PopupCalls.h"

namespace Prj::Popup {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

void PopupAd::Awake() {
    RegisterHandler("TouchAd", [this] { TouchReward(); });
    RegisterHandler("TouchReward", [this] { TouchReward(); });
    RegisterHandler("TouchClose", [this] { TouchClose(); });
}

void PopupAd::OnShowPopup() {
    BasePopup::OnShowPopup();
    bGet = true;
}

void PopupAd::TouchReward() {
    if (!GLOBAL::bTouch) return;
    core::Log::Debug("TouchReward 2");
    // The popup may be gone when the advert reports back (closed under a full-screen advert).
    engine::Ref<PopupAd> self(this);
    Calls::Ads::ShowAd(Prj::Ads::AdEventType::CommonReward, [self](bool, Tarvik::Ads::IAdvertisement*) {
        if (PopupAd* p = self.Get(); p && !p->IsDestroyed()) p->GetReward();
    });
}

void PopupAd::GetReward() {
    if (!bGet) return;
    // Cleared before the popups change, so a second report stops at the check above. OnShowPopup
    // sets it again.
    bGet = false;
    Calls::Popups::HidePopup();
    Calls::Popups::ShowPopup(DEFINE::POPUP::POPUP_AD_REWARD);
}

void PopupAd::TouchClose() {
    Calls::Popups::HidePopup();
}

}  // namespace Prj::Popup
