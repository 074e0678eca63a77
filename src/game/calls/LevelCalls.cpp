/*
 * Hands purchases to LevelMgr::Inst and lets a caller ask beforehand whether there is one.
 */
#include "game/calls/LevelCalls.h"

#include "game/economy/LevelMgr.h"

namespace Prj::Calls::Level {

using Prj::Game::LevelMgr;

// The purchase calls return nothing, so this is how a caller learns that they would have no
// effect.
bool IsPresent() {
    return LevelMgr::Inst != nullptr;
}

void LevelUpMental(bool withSound) {
    if (LevelMgr::Inst) LevelMgr::Inst->LevelUpMental(withSound);
}

void LevelUpMuscle(int muscleType, bool withSound) {
    if (LevelMgr::Inst) LevelMgr::Inst->LevelUpMuscle(muscleType, withSound);
}

void LevelUpSkill(int skillType) {
    if (LevelMgr::Inst) LevelMgr::Inst->LevelUpSkill(skillType);
}

void SelectJob(int jobType) {
    if (LevelMgr::Inst) LevelMgr::Inst->SelectJob(jobType);
}

}  // namespace Prj::Calls::Level
