/*
 * Restarts income through GameMgr but stops it through IncomeHost, so stopping does not need a
 * GameMgr.
 */
#include "game/calls/GameCalls.h"

#include "game/economy/GameMgr.h"
#include "game/economy/IncomeHost.h"

namespace Prj::Calls::Game {

using Prj::Game::GameMgr;
using Prj::Game::IncomeHost;

void StartGetEnergy() {
    if (GameMgr::Inst) GameMgr::Inst->StartGetEnergy();
}

void StartGetMoney() {
    if (GameMgr::Inst) GameMgr::Inst->StartGetMoney();
}

// Ends every coroutine on the host, not a chosen one.
void StopIncome() {
    if (IncomeHost::Inst) IncomeHost::Inst->StopAllCoroutines();
}

}  // namespace Prj::Calls::Game
