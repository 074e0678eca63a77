#pragma once
// What the mini-games and their popups ask of the managers around them, each through the manager's
// Inst with a null check, so that a game scene or popup runs in a test scene that leaves managers out.
#include <string_view>

#include "core/state/DEFINE.h"

namespace Prj::MiniGame::Calls {

using POPUP = Quellin::Global::DEFINE::POPUP;
using SCENE = Quellin::Global::DEFINE::SCENE;

// Sound
void PlaySFX(std::string_view clip);
void PlayBGM(std::string_view clip, bool bChange);
// Popups
void ShowPopup(POPUP popup);
void HidePopup();
bool HasWaitPopup();
// Scenes
void ChangeScene(SCENE scene);
// The process-wide routine host of the game scene's timed routines (the incomes); the game scene
// starts them again when it opens.
void StopSharedRoutines();
// Save store: the rest timers and the jewels.
void GetMiniCheck(int type);
void SetMini(int type);
void SaveJewelAndMiniTime();

}  // namespace Prj::MiniGame::Calls
