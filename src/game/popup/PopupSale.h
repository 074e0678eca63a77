#pragma once
// The special offer notice: its button opens the shop panel. Shown once a run, five minutes into play,
// at the first moment no popup, panel or tutorial step is on screen (SaleMoment).
#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class PopupSale : public BasePopup {
public:
    void TouchClose();
    void GoShop();

    void Awake() override;
};

}  // namespace Prj::Popup
