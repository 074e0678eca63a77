#pragma once
// The drone's advert offer: "Watch" asks for a rewarded advert; whatever the advert flow reports (watched,
// failed, none available) the reward popup replaces this one, once, however often the report comes.
#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class PopupAd : public BasePopup {
public:
    bool bGet = true;  // the reward has not been handed out yet

    void OnShowPopup() override;
    void TouchReward();
    void GetReward();
    void TouchClose();

    void Awake() override;
};

}  // namespace Prj::Popup
