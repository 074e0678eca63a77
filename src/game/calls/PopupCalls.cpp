/*
 * Reaches the popup manager through PopupMgr::Inst; without one, HasWaitPopup answers false, the
 * same as an empty queue.
 */
#include "game/calls/PopupCalls.h"

#include "game/popup/PopupMgr.h"

namespace Prj::Calls::Popups {

using Prj::Popup::PopupMgr;

void ShowPopup(POPUP popup) {
    if (PopupMgr::Inst) PopupMgr::Inst->ShowPopup(popup);
}

void HidePopup() {
    if (PopupMgr::Inst) PopupMgr::Inst->HidePopup();
}

bool HasWaitPopup() {
    return PopupMgr::Inst && PopupMgr::Inst->HasWaitPopup();
}

}  // namespace Prj::Calls::Popups
