#include "game/popup/PopupLogin.h"

#include "core/bignum/Saturating.h"
#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/scene/Ref.h"
#include "engine/template/Binder.h"
#include "game/calls/AdsCalls.h"
#include "game/calls/HudCalls.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/SlideCalls.h"
#include "game/ui/utils/Utils.h"

namespace Prj::Popup {

using Quellin::Global::GLOBAL;
using Quellin::util::Utils;

void PopupLogin::Bind(engine::Binder& binder) {
    binder.BindNode("tEnergy", tEnergy);
    binder.BindNode("tMoney", tMoney);
}

void PopupLogin::Awake() {
    RegisterHandler("TouchClose", [this] { TouchClose(); });
    RegisterHandler("TouchDoubleReward", [this] { TouchDoubleReward(); });
}

void PopupLogin::OnShowPopup() {
    BasePopup::OnShowPopup();
    bGet = true;
    ShowAmounts();
}

void PopupLogin::ShowAmounts() {
    if (tEnergy && tEnergy->text) tEnergy->text->value = Utils::formatNumberBI(GLOBAL::biRewardEnergy);
    if (tMoney && tMoney->text) tMoney->text->value = Utils::formatNumberBI(GLOBAL::biRewardMoney);
}

void PopupLogin::TouchClose() {
    core::Log::Debug("TouchClose");
    GLOBAL::bTouch = false;
    ShowAmounts();
    // Collecting takes no notice of the gate, so a second press in the same frame, or one after the
    // doubled reward, must not pay again.
    if (bGet) {
        bGet = false;
        GLOBAL::fEnergy = Saturating::Add(GLOBAL::fEnergy, GLOBAL::biRewardEnergy);
        GLOBAL::fMoney = Saturating::Add(GLOBAL::fMoney, GLOBAL::biRewardMoney);
        Calls::Save::SaveMoney();
        Calls::Save::SaveEnergy();
        Calls::Hud::SetMusclePoint();
        Calls::Slide::SetDisplayAll();
    }
    Calls::Popups::HidePopup();
}

void PopupLogin::TouchDoubleReward() {
    core::Log::Debug("TouchDoubleReward");
    if (!GLOBAL::bTouch) return;
    GLOBAL::bTouch = false;
    engine::Ref<PopupLogin> self(this);
    auto onResult = [self](bool /*success*/, Tarvik::Ads::IAdvertisement* /*ad*/) {
        // Rewarded callers grant the reward whatever the outcome; the popup may be gone meanwhile.
        if (PopupLogin* popup = self.Get(); popup && !popup->IsDestroyed()) popup->GetReward();
    };
    Calls::Ads::ShowAd(Prj::Ads::AdEventType::CommonReward, onResult);
}

void PopupLogin::GetReward() {
    core::Log::Debug(std::string("GetReward : ") + (bGet ? "True" : "False"));
    if (!bGet) return;
    core::Log::Debug("GLOBAL.biRewardCoin : " + GLOBAL::biRewardEnergy.ToString());
    core::Log::Debug("GLOBAL.biRewardMoney : " + GLOBAL::biRewardMoney.ToString());
    bGet = false;
    GLOBAL::fEnergy = Saturating::Add(GLOBAL::fEnergy, Saturating::Multiply(GLOBAL::biRewardEnergy, 2));
    GLOBAL::fMoney = Saturating::Add(GLOBAL::fMoney, Saturating::Multiply(GLOBAL::biRewardMoney, 2));
    // Saved at once like every other reward, rather than left to the next minute's full save.
    Calls::Save::SaveMoney();
    Calls::Save::SaveEnergy();
    Calls::Hud::SetMusclePoint();
    Calls::Slide::SetDisplayAll();
    Calls::Popups::HidePopup();
}

}  // namespace Prj::Popup
