#pragma once
// Calls into the economy's scene manager (GameMgr). Every one does nothing when there is no GameMgr.
namespace Prj::Calls::Game {

// Restart the energy / money income routines (after a change of the per-second amounts).
void StartGetEnergy();
void StartGetMoney();
// Stops the income routines of the whole run (a mini-game runs without them; the game scene starts them
// again when it opens).
void StopIncome();

}  // namespace Prj::Calls::Game
