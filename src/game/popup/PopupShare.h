#pragma once
// The share popup: shows the picture of the character that the HUD's share button has just started to
// capture (checked once a second until it is there) and sends it to Facebook, Twitter or the share
// sheet. The share button stopped the character's idle animation for the capture; it runs again when
// the picture is there, or when the popup goes before that.
#include "engine/routine/Routine.h"
#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class PopupShare : public BasePopup {
public:
    engine::Node* shareImg = nullptr;  // shows the captured picture
    engine::Node* gWaiting = nullptr;  // the camera mark shown until then

    void OnShowPopup() override;
    void TouchShare(int _iType);
    void TouchClose();

    // Checks made by GetImg so far (tests).
    int checks() const { return checks_; }

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine GetImg();
    void RestartAnimation();

    int checks_ = 0;
    bool shared_ = false;  // two taps in one frame both find the gate open again after the first closes
    bool animationRestarted_ = false;
};

}  // namespace Prj::Popup
