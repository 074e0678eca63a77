#pragma once
// Calls into the save store (DataMgr), one per group of fields, made right after the change that
// concerns the group. Every one does nothing when there is no DataMgr (tests that keep no save).
#include <functional>

namespace Prj::Calls::Save {

// The start-up load of the whole state into GLOBAL; false when there is no DataMgr (nothing loads).
bool LoadData();
void SaveData();  // the full save
// Runs `saves` as one save transaction (only `saves` without a DataMgr).
void Together(const std::function<void()>& saves);
void Checkpoint();  // hands the journal's checkpoint to the store's worker
void SaveOption();
void SaveDaily();
void SaveMoney();
void SaveEnergy();
void SaveWaitEnergy();
void SaveJewel();
void SaveMental();
void SaveMuscles();
void SaveSkill(int i);
void SaveSkills();
void SaveTuto();
void SaveJob();
void SaveHome();
void SaveAchive(int i);
void SaveAchiveAll();
void SaveSkinColor();
void SaveRewardTime();
void LoadRewardTime();
// True once a run, after a save has failed: the moment to tell the player.
bool TakeSaveTroubleNotice();
// The mini-game rest timers: start a game's one-hour rest, recheck one rest, store all four.
void SetMini(int type);
void GetMiniCheck(int type);
void SaveMiniTime();

}  // namespace Prj::Calls::Save
