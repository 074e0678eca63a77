/*
 * Turns the back key into PvpMgr's TouchClose and reports whether it was used.
 */
#include "game/calls/PvpCalls.h"

#include "game/pvp/PvpMgr.h"

namespace Prj::Calls::Pvp {

bool TouchBack() {
    if (!Prj::Pvp::PvpMgr::Inst) return false;
    Prj::Pvp::PvpMgr::Inst->TouchClose();
    return true;
}

}  // namespace Prj::Calls::Pvp
