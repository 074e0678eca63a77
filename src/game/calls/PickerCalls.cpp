/*
 * Hands the two face photo actions to PickerMgr::Inst; neither reports an outcome to the caller.
 */
#include "game/calls/PickerCalls.h"

#include "services/share/PickerMgr.h"

namespace Prj::Calls::Picker {

using Prj::Util::PickerMgr;

void OpenPicker() {
    if (PickerMgr::Inst) PickerMgr::Inst->OpenPicker();
}

void ResetFace() {
    if (PickerMgr::Inst) PickerMgr::Inst->ResetFace();
}

}  // namespace Prj::Calls::Picker
