#pragma once
// One levelled stat: a muscle group or the mental stat. The save store writes the fields in this order.
#include <cstdint>

#include "core/bignum/T_BigInteger.h"

namespace Prj::Data {

class BaseStat {
public:
    int32_t iLevel = 0;         // starts at 1 after Init(); a muscle group shows iLevel - 1
    T_BigInteger fCurStat;      // muscle: energy per minute; mental: energy per tap
    T_BigInteger fPlusStat;     // what the next level adds to fCurStat
    T_BigInteger fLevelUpCost;  // energy price of the next level
    bool bLevelUp = false;      // muscle only: the next level is affordable now

    // Level 1, numbers zero. Every new record goes through this before use.
    void Init();
};

}  // namespace Prj::Data
