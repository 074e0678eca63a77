#pragma once
// The face photo popup: pick a photo for the character's face (the desktop's file chooser opens and
// the popup closes; the photo arrives later at PickerMgr) or go back to the drawn face.
#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class PopupPhoto : public BasePopup {
public:
    void TouchPhoto();
    void TouchReset();

    void Awake() override;
};

}  // namespace Prj::Popup
