#pragma once
// One skill. The save store writes the fields in this order. Only iLevel, fCooltime, bActive and
// bCooldown drive the game; the rest are stored with the skill and kept as they are.
#include <cstdint>

#include "core/bignum/T_BigInteger.h"
#include "core/time/DateTime.h"

namespace Prj::Data {

class BaseSkillStat {
public:
    int32_t iLevel = 0;  // 0 while locked; the next level costs SkillPrice[iLevel - 1]
    T_BigInteger fCurStat;
    T_BigInteger fPlusStat;
    T_BigInteger fLevelUpCost;
    bool bLevelUp = false;
    float fCooltime = 0.0f;      // seconds left in the current phase (effect, then cool-down)
    core::DateTime tUnlockTime;  // empty unless a stored file carries one
    bool bActive = false;        // used: its effect or cool-down is running
    bool bCooldown = false;      // in the cool-down phase

    // Locked, numbers zero, idle. tUnlockTime is left as it is.
    void Init();
};

}  // namespace Prj::Data
