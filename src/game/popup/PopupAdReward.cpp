/*
 * Draws the advert reward when the popup shows and pays it when the player closes it. OnShowPopup
 * fixes the kind in idx and the amount in tempReward, and TouchClose adds exactly that amount, so
 * what is paid is what was displayed.
 */
#include "game/popup/PopupAdReward.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/template/Binder.h"
#include "game/calls/HudCalls.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SlideCalls.h"
#include "game/ui/utils/Utils.h"

namespace Prj::Popup {

using Quellin::Global::GLOBAL;
using Quellin::util::Utils;

namespace {

void SetShown(const std::vector<engine::Node*>& nodes, size_t i, bool shown) {
    if (i < nodes.size() && nodes[i]) nodes[i]->SetActive(shown);
}

}  // namespace

void PopupAdReward::Bind(engine::Binder& binder) {
    binder.BindNodes("gReward", gReward);
    binder.BindNodes("tReward", tReward);
}

void PopupAdReward::Awake() {
    RegisterHandler("TouchClose", [this] { TouchClose(); });
}

void PopupAdReward::OnShowPopup() {
    BasePopup::OnShowPopup();
    SetShown(gReward, 0, false);
    SetShown(gReward, 1, false);
    tempReward = T_BigInteger(0);
    const int a = Utils::RandomRange(1, 20);
    // An odd draw means energy, an even one money: 7 gives idx 1, 8 gives idx 0. The next line
    // turns money back into energy when the money income is zero, which would otherwise offer
    // nothing.
    idx = a % 2;
    if (idx == 0 && GLOBAL::WaitMoney == T_BigInteger(0)) idx = 1;
    // The node lists run opposite to idx: energy is idx 1 but position 0.
    const size_t look = idx == 1 ? 0 : 1;
    tempReward = (idx == 1 ? GLOBAL::WaitEnergy : GLOBAL::WaitMoney) * T_BigInteger(300);
    SetShown(gReward, look, true);
    if (look < tReward.size() && tReward[look] && tReward[look]->text)
        tReward[look]->text->value = Utils::formatNumberBI(tempReward);
}

void PopupAdReward::TouchClose() {
    if (!GLOBAL::bTouch || paid_) return;
    GLOBAL::bTouch = false;
    paid_ = true;
    if (idx == 1) {
        GLOBAL::fEnergy += tempReward;
        Calls::Hud::SetEnergy();
    } else {
        GLOBAL::fMoney += tempReward;
        Calls::Hud::SetMoney();
    }
    Calls::Slide::SetDisplayAll();
    Calls::Popups::HidePopup();
}

}  // namespace Prj::Popup
