#pragma once
// Explains the tracking-consent prompt before the operating system shows it: the request button asks
// the consent manager (ATTManager) and closes once the answer is in; the close button closes at once.
// Closing in a mini-game returns to the game scene. Nothing in the game opens it yet (its id,
// POPUP_ATT_REQUEST, has no template name); it is made from Prefabs/Popup/Popup_ATTRequest.
#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class PopupATTRequest : public BasePopup {
public:
    void Awake() override;
    void TouchRequest();
    void TouchClose();
    void ClosePopup();
};

}  // namespace Prj::Popup
