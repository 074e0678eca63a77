/*
 * Resets every field of a stat, with level 1 replacing the default 0.
 */
#include "core/state/BaseStat.h"

namespace Prj::Data {

void BaseStat::Init() {
    bLevelUp = false;
    iLevel = 1;
    fCurStat = T_BigInteger(0);
    fPlusStat = T_BigInteger(0);
    fLevelUpCost = T_BigInteger(0);
}

}  // namespace Prj::Data
