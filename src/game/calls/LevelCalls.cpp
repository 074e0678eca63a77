#include "game/calls/LevelCalls.h"

#include "game/economy/LevelMgr.h"

namespace Prj::Calls::Level {

using Prj::Game::LevelMgr;

bool IsPresent() {
    return LevelMgr::Inst != nullptr;
}

void LevelUpMental() {
    if (LevelMgr::Inst) LevelMgr::Inst->LevelUpMental();
}

void LevelUpMuscle(int muscleType) {
    if (LevelMgr::Inst) LevelMgr::Inst->LevelUpMuscle(muscleType);
}

void LevelUpSkill(int skillType) {
    if (LevelMgr::Inst) LevelMgr::Inst->LevelUpSkill(skillType);
}

void SelectJob(int jobType) {
    if (LevelMgr::Inst) LevelMgr::Inst->SelectJob(jobType);
}

}  // namespace Prj::Calls::Level
