#include "game/calls/TouchCalls.h"

#include "game/economy/TouchMgr.h"

namespace Prj::Calls::Touch {

using Prj::Game::TouchMgr;

void TouchEff(const T_BigInteger& amount) {
    if (TouchMgr::Inst) TouchMgr::Inst->TouchEff(amount);
}

}  // namespace Prj::Calls::Touch
