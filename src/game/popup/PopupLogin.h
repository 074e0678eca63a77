#pragma once
// The offline reward: the energy and money earned while away, collected by closing, or doubled through
// a rewarded advert. The reward is paid once, whichever way and however often the advert answers.
#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class PopupLogin : public BasePopup {
public:
    engine::Node* tEnergy = nullptr;  // text labels of the two amounts
    engine::Node* tMoney = nullptr;
    bool bGet = true;  // the reward has not been paid yet

    void OnShowPopup() override;
    void TouchClose();
    void TouchDoubleReward();
    void GetReward();

    void Bind(engine::Binder& binder) override;
    void Awake() override;

private:
    void ShowAmounts();
};

}  // namespace Prj::Popup
