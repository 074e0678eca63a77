#pragma once
// Calls into the scenery (BgMgr). Every one does nothing when the scene has no BgMgr.
namespace Prj::Calls::Bg {

void SelectBg(int idx);
void SelectVehicles(int idx);  // -1 keeps what is shown
// Out of the way of a rising slide panel, and back.
void MoveUpBg();
void MoveDownBg();

}  // namespace Prj::Calls::Bg
