#pragma once
// The level step of the two stat kinds: the next level's price and gain, applied after a purchase, and
// the replay that rebuilds a stat from its level alone (the load). Pure rules on one record and the
// level tables, shared by the save store and the level manager.
#include "core/bignum/T_BigInteger.h"
#include "core/state/BaseStat.h"

namespace Prj::Data {

class LevelStep {
public:
    // Next price and gain at the stat's current level. Level 1 sets the level-1 value too (the caller
    // copies it to TouchEnergy); at MAX_LEVEL and above nothing changes.
    static void MentalStep(BaseStat& stat);
    static void MuscleStep(BaseStat& stat);

    // Rebuilds value, price and gain from the level, which must lie in 1..MAX_LEVEL (the load checks
    // stored levels first). The mental replay's value is the energy per tap; the muscle replay's is the
    // group's income per minute.
    static void ReplayMental(BaseStat& stat);
    static void ReplayMuscle(BaseStat& stat);

    static bool IsReplayableLevel(int level);
};

}  // namespace Prj::Data
