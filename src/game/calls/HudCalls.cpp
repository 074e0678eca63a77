/*
 * Tells the HUD to show state that the caller has already changed; no amounts are passed along.
 */
#include "game/calls/HudCalls.h"

#include "game/ui/UnitLegend.h"

#include "game/ui/UiMgr.h"

namespace Prj::Calls::Hud {

using Prj::UI::UiMgr;

void SetMusclePoint() {
    if (UiMgr::Inst) UiMgr::Inst->SetMusclePoint();
}

void SetMoney() {
    if (UiMgr::Inst) UiMgr::Inst->SetMoney();
}

void SetEnergy() {
    if (UiMgr::Inst) UiMgr::Inst->SetEnergy();
}

void SetJewel() {
    if (UiMgr::Inst) UiMgr::Inst->SetJewel();
}

void AddFever() {
    if (UiMgr::Inst) UiMgr::Inst->AddFever();
}

void MoveUp() {
    if (UiMgr::Inst) UiMgr::Inst->MoveUp();
}

void MoveDown() {
    if (UiMgr::Inst) UiMgr::Inst->MoveDown();
}

// Asks UnitLegend, not UiMgr. A missing legend counts as closed, so the back key stays free for
// its next use.
bool CloseUnitLegend() {
    return Prj::UI::UnitLegend::Inst && Prj::UI::UnitLegend::Inst->CloseIfOpen();
}

}  // namespace Prj::Calls::Hud
