#pragma once
// Calls into the popup manager of the current scene (PopupMgr). Every one does nothing when the scene
// shows no popups.
#include "core/state/DEFINE.h"

namespace Prj::Calls::Popups {

using POPUP = Quellin::Global::DEFINE::POPUP;

void ShowPopup(POPUP popup);  // opens it now, or queues it behind the one on screen
void HidePopup();             // closes the popup on screen
bool HasWaitPopup();          // a popup waits behind the one on screen

}  // namespace Prj::Calls::Popups
