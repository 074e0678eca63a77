#pragma once
// Calls into the head-up display (UiMgr) after the game state changed. Every one does nothing when the
// scene has no UiMgr (the economy ticks on with no game scene loaded; tests leave the HUD out).
namespace Prj::Calls::Hud {

void SetMusclePoint();  // incomes, energy, muscle level, energy per tap, jewels
void SetMoney();
void SetEnergy();
void SetJewel();
void AddFever();  // one tap's worth of fever gauge
// Out of the way of a rising slide panel, and back.
void MoveUp();
void MoveDown();
// The back key: closes the units legend when it is open; true when it was.
bool CloseUnitLegend();

}  // namespace Prj::Calls::Hud
