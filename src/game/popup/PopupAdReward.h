#pragma once
// The drone advert's reward: 300 minutes of energy income or 300 seconds of money income, drawn at
// random (money for half the draws, and only when there is money income). Paid once on collect,
// through the input gate.
#include <vector>

#include "core/bignum/T_BigInteger.h"
#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class PopupAdReward : public BasePopup {
public:
    std::vector<engine::Node*> gReward;  // [0] the energy look, [1] the money look
    std::vector<engine::Node*> tReward;  // [0] the energy amount, [1] the money amount
    int idx = 1;                         // 1: energy, 0: money
    T_BigInteger tempReward;

    void OnShowPopup() override;
    void TouchClose();

    void Bind(engine::Binder& binder) override;
    void Awake() override;

private:
    bool paid_ = false;  // two taps in one frame both find the gate open again after the first closes
};

}  // namespace Prj::Popup
