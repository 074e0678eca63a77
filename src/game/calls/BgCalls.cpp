/*
 * Passes scenery choices and the two panel moves to BgMgr::Inst, with the index handed over as
 * given.
 */
#include "game/calls/BgCalls.h"

#include "game/ui/bg/BgMgr.h"

namespace Prj::Calls::Bg {

using Prj::UI::BgMgr;

void SelectBg(int idx) {
    if (BgMgr::Inst) BgMgr::Inst->SelectBg(idx);
}

void SelectVehicles(int idx) {
    if (BgMgr::Inst) BgMgr::Inst->SelectVehicles(idx);
}

void MoveUpBg() {
    if (BgMgr::Inst) BgMgr::Inst->MoveUpBg();
}

void MoveDownBg() {
    if (BgMgr::Inst) BgMgr::Inst->MoveDownBg();
}

}  // namespace Prj::Calls::Bg
