#include "core/save/LevelStep.h"

#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "core/state/DEFINE.h"

using Prj::Data::BaseStat;
using Prj::Data::LevelStep;
using Quellin::Global::DEFINE;

namespace {

BaseStat AtLevel(int level) {
    BaseStat s;
    s.Init();
    s.iLevel = level;
    return s;
}

// What the rows do: the level-1 step on first display, then per purchase the level rises, the gain is
// added and the step for the new level is applied.
void BuyMuscle(BaseStat& s) {
    ++s.iLevel;
    s.fCurStat += s.fPlusStat;
    LevelStep::MuscleStep(s);
}

void BuyMental(BaseStat& s) {
    ++s.iLevel;
    s.fCurStat = s.fPlusStat + s.fCurStat;
    LevelStep::MentalStep(s);
}

}  // namespace

TEST(LevelStep, MusclePricesAndIncomesOfTheFirstLevels) {
    const int prices[] = {60, 180, 504, 1310, 3406, 8515};
    const int incomes[] = {0, 1, 2};
    for (int level = 1; level <= 6; ++level) {
        BaseStat s = AtLevel(level);
        LevelStep::ReplayMuscle(s);
        EXPECT_EQ(s.fLevelUpCost, T_BigInteger(prices[level - 1])) << "level " << level;
        if (level <= 3) {
            EXPECT_EQ(s.fCurStat, T_BigInteger(incomes[level - 1])) << "level " << level;
        }
    }
}

TEST(LevelStep, MuscleReplayMatchesThePurchasesAtEveryLevel) {
    BaseStat bought = AtLevel(1);
    LevelStep::MuscleStep(bought);
    for (int level = 1; level <= DEFINE::MAX_LEVEL; ++level) {
        BaseStat replayed = AtLevel(level);
        LevelStep::ReplayMuscle(replayed);
        ASSERT_EQ(replayed.fCurStat, bought.fCurStat) << "level " << level;
        // At the cap the purchase step stops while the replay still works out the (unbuyable) next level.
        if (level == DEFINE::MAX_LEVEL) break;
        ASSERT_EQ(replayed.fLevelUpCost, bought.fLevelUpCost) << "level " << level;
        ASSERT_EQ(replayed.fPlusStat, bought.fPlusStat) << "level " << level;
        BuyMuscle(bought);
    }
}

TEST(LevelStep, MentalPurchasesGiveTheListedPricesAndGains) {
    BaseStat s = AtLevel(1);
    LevelStep::MentalStep(s);
    EXPECT_EQ(s.fLevelUpCost, T_BigInteger(15));
    EXPECT_EQ(s.fCurStat, T_BigInteger(1));
    BuyMental(s);  // to level 2
    EXPECT_EQ(s.fCurStat, T_BigInteger(2));
    EXPECT_EQ(s.fLevelUpCost, T_BigInteger(27));
    EXPECT_EQ(s.fPlusStat, T_BigInteger(2));
    BuyMental(s);  // to level 3
    EXPECT_EQ(s.fCurStat, T_BigInteger(4));
    EXPECT_EQ(s.fLevelUpCost, T_BigInteger(48));
    EXPECT_EQ(s.fPlusStat, T_BigInteger(2));
}

TEST(LevelStep, MentalReplayMatchesThePurchasesExceptAtLevelTwo) {
    BaseStat bought = AtLevel(1);
    LevelStep::MentalStep(bought);
    for (int level = 1; level <= DEFINE::MAX_LEVEL; ++level) {
        BaseStat replayed = AtLevel(level);
        LevelStep::ReplayMental(replayed);
        if (level == 2) {
            // The replay adds the level-2 gain of 2 where the purchase added 1.
            EXPECT_EQ(replayed.fCurStat, T_BigInteger(3));
            EXPECT_EQ(bought.fCurStat, T_BigInteger(2));
        } else {
            ASSERT_EQ(replayed.fCurStat, bought.fCurStat) << "level " << level;
        }
        if (level == DEFINE::MAX_LEVEL) break;
        if (level != 2) {
            ASSERT_EQ(replayed.fPlusStat, bought.fPlusStat) << "level " << level;
        }
        ASSERT_EQ(replayed.fLevelUpCost, bought.fLevelUpCost) << "level " << level;
        BuyMental(bought);
    }
}

TEST(LevelStep, StepAtTheLevelCapChangesNothing) {
    for (auto step : {&LevelStep::MentalStep, &LevelStep::MuscleStep}) {
        BaseStat s = AtLevel(DEFINE::MAX_LEVEL);
        s.fCurStat = 5;
        s.fPlusStat = 6;
        s.fLevelUpCost = 7;
        step(s);
        EXPECT_EQ(s.fCurStat, T_BigInteger(5));
        EXPECT_EQ(s.fPlusStat, T_BigInteger(6));
        EXPECT_EQ(s.fLevelUpCost, T_BigInteger(7));
    }
}

TEST(LevelStep, OnlyLevelsOneToTheCapReplay) {
    EXPECT_FALSE(LevelStep::IsReplayableLevel(0));
    EXPECT_TRUE(LevelStep::IsReplayableLevel(1));
    EXPECT_TRUE(LevelStep::IsReplayableLevel(DEFINE::MAX_LEVEL));
    EXPECT_FALSE(LevelStep::IsReplayableLevel(DEFINE::MAX_LEVEL + 1));
}
