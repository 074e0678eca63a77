/*
 * Gives the game one function per group of saved fields and forwards each to DataMgr::Inst. Most
 * take no value: the caller changes the shared state first and then names the group to store, so
 * the order of change and save matters. Together lets several of these calls run as one unit.
 */
#include "game/calls/SaveCalls.h"

#include "core/save/DataMgr.h"

namespace Prj::Calls::Save {

using Quellin::Manager::DataMgr;

// The result only says that a DataMgr was there to ask; it does not tell whether a save was found.
bool LoadData() {
    if (!DataMgr::Inst) return false;
    DataMgr::Inst->LoadData(false);
    return true;
}

void SaveData() {
    if (DataMgr::Inst) DataMgr::Inst->SaveData();
}

// The function runs with or without a DataMgr, so it may also hold changes that must happen. It
// must not be empty: calling an empty std::function throws.
void Together(const std::function<void()>& saves) {
    if (DataMgr::Inst)
        DataMgr::Inst->SaveTogether(saves);
    else
        saves();
}

void Checkpoint() {
    if (DataMgr::Inst) DataMgr::Inst->Checkpoint();
}

void SaveOption() {
    if (DataMgr::Inst) DataMgr::Inst->SaveOption();
}

void SaveDaily() {
    if (DataMgr::Inst) DataMgr::Inst->SaveDaily();
}

void SaveMoney() {
    if (DataMgr::Inst) DataMgr::Inst->SaveMoney();
}

void SaveEnergy() {
    if (DataMgr::Inst) DataMgr::Inst->SaveEnergy();
}

void SaveWaitEnergy() {
    if (DataMgr::Inst) DataMgr::Inst->SaveWaitEnergy();
}

void SaveJewel() {
    if (DataMgr::Inst) DataMgr::Inst->SaveJewel();
}

void SaveMental() {
    if (DataMgr::Inst) DataMgr::Inst->SaveMental();
}

void SaveMuscles() {
    if (DataMgr::Inst) DataMgr::Inst->SaveMuscles();
}

void SaveSkills() {
    if (DataMgr::Inst) DataMgr::Inst->SaveSkills();
}

void SaveJob() {
    if (DataMgr::Inst) DataMgr::Inst->SaveJob();
}

void SaveHome() {
    if (DataMgr::Inst) DataMgr::Inst->SaveHome();
}

void SaveAchiveAll() {
    if (DataMgr::Inst) DataMgr::Inst->SaveAchiveAll();
}

void SaveSkinColor() {
    if (DataMgr::Inst) DataMgr::Inst->SaveSkinColor();
}

void SaveRewardTime() {
    if (DataMgr::Inst) DataMgr::Inst->SaveRewardTime();
}

void LoadRewardTime() {
    if (DataMgr::Inst) DataMgr::Inst->LoadRewardTime();
}

void SaveSkill(int i) {
    if (DataMgr::Inst) DataMgr::Inst->SaveSkill(i);
}

void SaveTuto() {
    if (DataMgr::Inst) DataMgr::Inst->SaveTuto();
}

void SaveAchive(int i) {
    if (DataMgr::Inst) DataMgr::Inst->SaveAchive(i);
}

// Without a DataMgr the answer is false, so no notice is due.
bool TakeSaveTroubleNotice() {
    return DataMgr::Inst && DataMgr::Inst->TakeSaveTroubleNotice();
}

void SetMini(int type) {
    if (DataMgr::Inst) DataMgr::Inst->SetMini(type);
}

void GetMiniCheck(int type) {
    if (DataMgr::Inst) DataMgr::Inst->GetMiniCheck(type);
}

void SaveMiniTime() {
    if (DataMgr::Inst) DataMgr::Inst->SaveMiniTime();
}

}  // namespace Prj::Calls::Save
