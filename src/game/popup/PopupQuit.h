#pragma once
// Asks before leaving the app; the game is saved as soon as it opens, whatever the answer.
#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class PopupQuit : public BasePopup {
public:
    void OnShowPopup() override;
    void TouchQuit();

    void Awake() override;
};

}  // namespace Prj::Popup
