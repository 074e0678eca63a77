#include "game/calls/GameCalls.h"

#include "game/economy/GameMgr.h"

namespace Prj::Calls::Game {

using Prj::Game::GameMgr;

void StartGetEnergy() {
    if (GameMgr::Inst) GameMgr::Inst->StartGetEnergy();
}

void StartGetMoney() {
    if (GameMgr::Inst) GameMgr::Inst->StartGetMoney();
}

}  // namespace Prj::Calls::Game
