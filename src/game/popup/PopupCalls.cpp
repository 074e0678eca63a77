/*
 * Passes the popups' requests on to the save, sound, popup and HUD managers. Inst is looked up on
 * each call, and a missing manager turns the request into nothing, without telling the caller.
 */
#include "game/popup/PopupCalls.h"

#include "core/save/DataMgr.h"
#include "game/popup/PopupMgr.h"
#include "game/ui/UiMgr.h"
#include "game/ui/slide/SlideMgr.h"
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
    // One check covers both saves, so neither balance is requested without the other.
    if (!DataMgr::Inst) return;
    DataMgr::Inst->SaveMoney();
    DataMgr::Inst->SaveEnergy();
}

void RefreshJewel() {
    if (Prj::UI::UiMgr::Inst) Prj::UI::UiMgr::Inst->SetJewel();
}

void RefreshBalances() {
    // Checked separately, so the slides refresh even without the HUD.
    if (Prj::UI::UiMgr::Inst) Prj::UI::UiMgr::Inst->SetMusclePoint();
    if (Prj::UI::SlideMgr::Inst) Prj::UI::SlideMgr::Inst->SetDisplay();
}

}  // namespace Prj::Popup::Calls
