/*
 * Resets a skill in place; a reused object keeps its earlier tUnlockTime, since nothing here
 * assigns it.
 */
#include "core/state/BaseSkillStat.h"

namespace Prj::Data {

void BaseSkillStat::Init() {
    bLevelUp = false;
    iLevel = 0;
    fCurStat = T_BigInteger(0);
    fPlusStat = T_BigInteger(0);
    fLevelUpCost = T_BigInteger(0);
    fCooltime = 0.0f;
    bActive = false;
    bCooldown = false;
}

}  // namespace Prj::Data
