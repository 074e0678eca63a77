/*
 * Checks the level arithmetic of the muscle and mental stats in two ways. A step works out the
 * next price and gain after a purchase, while a replay rebuilds the same amounts from the level
 * alone, as a load needs. The tests buy level after level and compare the running stat with a
 * fresh replay, and check the first levels against worked tables. The two ways are meant to agree
 * except at mental level 2 and at the level cap.
 */
#include "core/save/LevelStep.h"

#include <gtest/gtest.h>

#include <string>

#include "SaveTestSupport.h"
#include "core/state/DEFINE.h"
#include "support/WorkedProgressions.h"

using Prj::Data::BaseStat;
using Prj::Data::LevelStep;
using Quellin::Global::DEFINE;

namespace {

// Only the level is set; price, gain and income stay as Init leaves them until a step or a replay
// fills them in.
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
    // The gain must be added before the step, which replaces fPlusStat with the gain of the next
    // purchase.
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
    for (const auto& row : testsupport::kMuscleProgression) {
        BaseStat s = AtLevel(row.level);
        LevelStep::ReplayMuscle(s);
        EXPECT_EQ(s.fLevelUpCost, T_BigInteger(row.price)) << "level " << row.level;
        // A negative value marks a row that lists only a price.
        if (row.value >= 0) {
            EXPECT_EQ(s.fCurStat, T_BigInteger(row.value)) << "level " << row.level;
        }
    }
}

TEST(LevelStep, MuscleReplayMatchesThePurchasesAtEveryLevel) {
    // This stat is carried through the loop and bought up once per round, while the replayed one
    // starts from nothing at each level.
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
    EXPECT_EQ(s.fLevelUpCost, T_BigInteger(testsupport::kMentalFirstPrice));
    EXPECT_EQ(s.fCurStat, T_BigInteger(1));
    // The stat carries over from row to row, so each row's price must be the nextPrice of the row
    // before.
    for (const auto& row : testsupport::kMentalProgression) {
        SCOPED_TRACE("price " + std::to_string(row.price));
        EXPECT_EQ(s.fLevelUpCost, T_BigInteger(row.price));
        BuyMental(s);
        EXPECT_EQ(s.fCurStat, T_BigInteger(row.perTap));
        EXPECT_EQ(s.fLevelUpCost, T_BigInteger(row.nextPrice));
        EXPECT_EQ(s.fPlusStat, T_BigInteger(row.nextGain));
    }
}

TEST(LevelStep, MentalReplayMatchesThePurchasesExceptAtLevelTwo) {
    BaseStat bought = AtLevel(1);
    LevelStep::MentalStep(bought);
    for (int level = 1; level <= DEFINE::MAX_LEVEL; ++level) {
        BaseStat replayed = AtLevel(level);
        LevelStep::ReplayMental(replayed);
        // From the same 1, the replay reaches 1 + 2 = 3 and the purchase 1 + 1 = 2. The gap does
        // not carry on: from level 3 both agree again.
        if (level == 2) {
            // The replay adds the level-2 gain of 2 where the purchase added 1.
            EXPECT_EQ(replayed.fCurStat, T_BigInteger(3));
            EXPECT_EQ(bought.fCurStat, T_BigInteger(2));
        } else {
            ASSERT_EQ(replayed.fCurStat, bought.fCurStat) << "level " << level;
        }
        if (level == DEFINE::MAX_LEVEL) break;
        // The next gain is not compared at level 2 either, but the price still has to match there.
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
        // Arbitrary distinct amounts, so a changed or swapped field shows.
        s.fCurStat = 5;
        s.fPlusStat = 6;
        s.fLevelUpCost = 7;
        step(s);
        EXPECT_EQ(s.fCurStat, T_BigInteger(5));
        EXPECT_EQ(s.fPlusStat, T_BigInteger(6));
        EXPECT_EQ(s.fLevelUpCost, T_BigInteger(7));
    }
}

// Both ends are included; 0 and one past the cap are the nearest levels that must be refused.
TEST(LevelStep, OnlyLevelsOneToTheCapReplay) {
    EXPECT_FALSE(LevelStep::IsReplayableLevel(0));
    EXPECT_TRUE(LevelStep::IsReplayableLevel(1));
    EXPECT_TRUE(LevelStep::IsReplayableLevel(DEFINE::MAX_LEVEL));
    EXPECT_FALSE(LevelStep::IsReplayableLevel(DEFINE::MAX_LEVEL + 1));
}
