#include "game/popup/PopupCalls.h"

#include "core/save/DataMgr.h"
#include "game/popup/PopupMgr.h"
#include "services/sound/SoundMgr.h"

namespace Prj::Popup::Calls {

using Quellin::Manager::DataMgr;
using Quellin::Manager::SoundMgr;

void PlaySFX(std::string_view clip) {
    if (SoundMgr::Inst) SoundMgr::Inst->PlaySFX(clip);
}

void HidePopup() {
    if (PopupMgr::Inst) PopupMgr::Inst->HidePopup();
}

void SaveDaily() {
    if (DataMgr::Inst) DataMgr::Inst->SaveDaily();
}

void SaveOption() {
    if (DataMgr::Inst) DataMgr::Inst->SaveOption();
}

void SaveData() {
    if (DataMgr::Inst) DataMgr::Inst->SaveData();
}

void SaveMoneyAndEnergy() {
    if (!DataMgr::Inst) return;
    DataMgr::Inst->SaveMoney();
    DataMgr::Inst->SaveEnergy();
}

// UiMgr (the HUD) is not in the game yet: UiMgr::Inst->SetJewel() goes here when it lands.
void RefreshJewel() {}

// UiMgr and SlideMgr are not in the game yet: UiMgr::Inst->SetMusclePoint() and
// SlideMgr::Inst->SetDisplay() go here when they land.
void RefreshBalances() {}

}  // namespace Prj::Popup::Calls
