#pragma once
// The offline reward: the energy and money earned while away, collected by closing, or doubled through
// a rewarded advert. The reward is paid once, whichever way and however often the advert answers.
// It also says how long the player was away ("{time}" in tAway's text) and shows gCapped instead of
// gUncapped when the absence was longer than the six hours the reward pays for.
#include <string>

#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class PopupLogin : public BasePopup {
public:
    engine::Node* tEnergy = nullptr;  // text labels of the two amounts
    engine::Node* tMoney = nullptr;
    engine::Node* tAway = nullptr;      // "You were away for {time}"
    engine::Node* gCapped = nullptr;    // the reward covers the first six hours
    engine::Node* gUncapped = nullptr;  // the line above the amounts otherwise
    bool bGet = true;                   // the reward has not been paid yet

    void OnShowPopup() override;
    void TouchClose();
    void TouchDoubleReward();
    void GetReward();

    void Bind(engine::Binder& binder) override;
    void Awake() override;

private:
    void ShowAmounts();
    void ShowAway();
    std::string awayTemplate_;  // tAway's text as the template gives it
};

}  // namespace Prj::Popup
