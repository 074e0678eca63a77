/*
 * Forwards tutorial progress to TutoMgr::Inst, if the scene has one.
 */
#include "game/calls/TutoCalls.h"

#include "game/ui/tuto/TutoMgr.h"

namespace Prj::Calls::Tuto {

using Prj::UI::TutoMgr;

void NextTuto() {
    if (TutoMgr::Inst) TutoMgr::Inst->NextTuto();
}

void SetTuto() {
    if (TutoMgr::Inst) TutoMgr::Inst->SetTuto();
}

}  // namespace Prj::Calls::Tuto
