#pragma once
// What the popups ask of the managers around them, each through the manager's Inst with a null check,
// in one place: sounds, closing the popup on screen, saves and the HUD refreshes.
#include <string_view>

namespace Prj::Popup::Calls {

void PlaySFX(std::string_view clip);
void HidePopup();
void SaveDaily();
void SaveOption();
void SaveData();
void SaveMoneyAndEnergy();
// The HUD's jewel label.
void RefreshJewel();
// The HUD's amounts and the slide panels, after the balances changed.
void RefreshBalances();

}  // namespace Prj::Popup::Calls
