#pragma once
// A mini-game's tutorial: the game holds its input until the player closes it.
#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class PopupMiniTuto : public BasePopup {
public:
    void TouchClose();

    void Awake() override;
};

}  // namespace Prj::Popup
