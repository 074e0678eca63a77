#pragma once
// The mini-game choice: one MiniGameObj row per game. Starting a game switches to the mini-game music,
// stops the process-wide timed routines (the game scene starts them again when it opens) and changes
// to the game's scene.
#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class PopupMinigame : public BasePopup {
public:
    void TouchStartGame(int iIdx);

    void Awake() override;
};

}  // namespace Prj::Popup
