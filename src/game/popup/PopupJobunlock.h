#pragma once
// Announces the job just chosen: its name, a line about it and its picture, in the player's language,
// with a panel of share buttons. Sharing counts towards the share achievement; the popup stays open.
#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class PopupJobunlock : public BasePopup {
public:
    engine::Node* tJobName = nullptr;
    engine::Node* tJobDescription = nullptr;
    engine::Node* gShare = nullptr;      // the share buttons, hidden until the share button is pressed
    engine::Node* gImgParent = nullptr;  // where the job picture is placed
    engine::Node* gJobImg = nullptr;     // the job picture shown

    void OnShowPopup() override;
    void TouchShareActive();
    // 0 Facebook, 1 Twitter, 2 the system share sheet.
    void TouchShare(int _iType);

    void Bind(engine::Binder& binder) override;
    void Awake() override;
};

}  // namespace Prj::Popup
