/*
 * Overwrites the progress in GLOBAL in one pass and calls no manager, so nothing is saved or
 * redrawn here and no income routine is started.
 */
#include "game/debug/LateGame.h"

#include <string>

#include "core/state/GLOBAL.h"

namespace Tarvik::Util {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

void ApplyLateGameState() {
    GLOBAL::bFirst = false;
    GLOBAL::MentalStat.iLevel = DEFINE::MAX_LEVEL;
    for (auto& muscle : GLOBAL::MuscleStat) muscle.iLevel = DEFINE::MAX_LEVEL;
    GLOBAL::bJobUnlock.fill(true);
    GLOBAL::MyJob = static_cast<int>(DEFINE::kJobCount) - 1;
    // Looked up through MyJob, so it has to follow the line above; the money income reads
    // WaitMoney, not the job.
    GLOBAL::WaitMoney = DEFINE::iJobEarnMoney[static_cast<size_t>(GLOBAL::MyJob)];
    GLOBAL::bHomeUnlock.fill(true);
    GLOBAL::iSelectBG = DEFINE::MAX_HOME - 1;
    GLOBAL::bVehicleUnlock.fill(true);
    GLOBAL::iSelectVehicle = DEFINE::MAX_VEHICLE - 1;
    for (auto& skill : GLOBAL::skills) skill.iLevel = DEFINE::SKILL_MAX;
    GLOBAL::bTutoCompleted = true;
    GLOBAL::bTutoProcess.fill(true);
    // A 1 and 150 zeros read in base 10, built as text because no built-in integer holds the
    // value.
    const T_BigInteger amount(("1" + std::string(150, '0')).c_str(), 10);
    GLOBAL::fEnergy = amount;
    GLOBAL::fMoney = amount;
    GLOBAL::iJewel = 5000;
}

}  // namespace Tarvik::Util
