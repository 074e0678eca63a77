/*
 * Moves a stat's price, value and gain along two level curves in whole numbers, with no state
 * beyond the record passed in and the level tables. The step methods work out the price and gain
 * for the level the stat has now, and the replays run the same formulas from the level-1 values up
 * to that level. Both paths use the same price helpers, so a price change reaches stepped and
 * reloaded stats alike.
 */
#include "core/save/LevelStep.h"

#include <cassert>

#include "core/state/DEFINE.h"

namespace Prj::Data {
namespace {

using Quellin::Global::DEFINE;

// Price +80 % per mental level, rounded down each level.
T_BigInteger NextMentalCost(const T_BigInteger& cost) {
    return cost + cost * 80 / 100;
}

// Price doubled, then raised by the table's per cent of the old price.
T_BigInteger NextMuscleCost(const T_BigInteger& cost, int level) {
    return 2 * cost + cost * DEFINE::iMuscleCostVar[static_cast<size_t>(level)] / 100;
}

T_BigInteger MuscleGain(const T_BigInteger& value, int level) {
    return value * DEFINE::iMuscleEpcVar[static_cast<size_t>(level)] / 100;
}

}  // namespace

bool LevelStep::IsReplayableLevel(int level) {
    return level >= 1 && level <= DEFINE::MAX_LEVEL;
}

void LevelStep::MentalStep(BaseStat& stat) {
    const int level = stat.iLevel;
    if (level == 1) {
        stat.fLevelUpCost = 15;
        stat.fCurStat = 1;
        stat.fPlusStat = 1;
        return;
    }
    if (level >= DEFINE::MAX_LEVEL || level < 1) return;
    stat.fLevelUpCost = NextMentalCost(stat.fLevelUpCost);
    stat.fPlusStat = level == 2 ? T_BigInteger(2) : stat.fCurStat * 62 / 100;
}

void LevelStep::MuscleStep(BaseStat& stat) {
    const int level = stat.iLevel;
    if (level == 1) {
        stat.fLevelUpCost = 60;
        stat.fCurStat = 0;
        stat.fPlusStat = 1;
        return;
    }
    if (level >= DEFINE::MAX_LEVEL || level < 1) return;
    stat.fLevelUpCost = NextMuscleCost(stat.fLevelUpCost, level);
    stat.fPlusStat = MuscleGain(stat.fCurStat, level);
}

void LevelStep::ReplayMental(BaseStat& stat) {
    assert(IsReplayableLevel(stat.iLevel) && "mental level outside 1..MAX_LEVEL");
    const int level = stat.iLevel;
    stat.fLevelUpCost = 15;
    stat.fCurStat = 1;
    stat.fPlusStat = 1;
    for (int i = 2; i <= level; ++i) {
        stat.fLevelUpCost = NextMentalCost(stat.fLevelUpCost);
        stat.fPlusStat = i == 2 ? T_BigInteger(2) : stat.fCurStat * 62 / 100;
        stat.fCurStat += stat.fPlusStat;
    }
    // Each turn takes the gain from the value before adding it, so the gain the loop leaves is one
    // step old. For level 3 the loop ends with value 4 and gain 1, and this line makes the gain 4
    // * 62 / 100 = 2. At level 2 the fixed gain of 2 stands.
    if (level > 2) stat.fPlusStat = stat.fCurStat * 62 / 100;
}

void LevelStep::ReplayMuscle(BaseStat& stat) {
    assert(IsReplayableLevel(stat.iLevel) && "muscle level outside 1..MAX_LEVEL");
    const int level = stat.iLevel;
    stat.fLevelUpCost = 60;
    stat.fCurStat = 0;
    stat.fPlusStat = 1;
    for (int k = 2; k <= level; ++k) {
        // The value grows by the previous level's gain before the new gain is taken from it, so
        // level 2 has the value 0 + 1 = 1.
        stat.fCurStat += stat.fPlusStat;
        stat.fLevelUpCost = NextMuscleCost(stat.fLevelUpCost, k);
        stat.fPlusStat = MuscleGain(stat.fCurStat, k);
    }
    if (level > 2) stat.fPlusStat = MuscleGain(stat.fCurStat, level);
}

}  // namespace Prj::Data
