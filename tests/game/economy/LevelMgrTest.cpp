// Level-ups and job choice on a fresh game, with the row's part (the level step after each purchase)
// done as the rows do it, against an in-memory save store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/DataMgr.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"
#include "game/economy/EconomyTestPrint.h"
#include "game/economy/LevelMgr.h"
#include "support/WorkedProgressions.h"

namespace {

using Prj::Game::LevelMgr;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Manager::DataMgr;

// Checks what a purchase or a job choice does to the GLOBAL statics and the saved counters. A stat
// purchase takes two calls: the level-up on the LevelMgr object charges the price now in the stat,
// then the static step sets price and gain for the level reached. The step must also run once
// before the first purchase, since loading leaves prices unset. All this state is static, so the
// fixture resets it before and after each test.
class LevelMgrTest : public testing::Test {
protected:
    // Both members are already built when this body runs. Reset comes before LoadData, as
    // resetting afterwards would undo the load.
    LevelMgrTest() {
        GLOBAL::ResetForTests();
        data.LoadData(false);  // first start: every stat at level 1, prices not yet set
    }
    ~LevelMgrTest() override { GLOBAL::ResetForTests(); }

    // What a muscle row does on its first display and on each press.
    void BuyMuscle(int g) {
        // The row's first display sets the level-1 price; at other levels it leaves the stat alone.
        if (GLOBAL::MuscleStat[static_cast<size_t>(g)].iLevel == 1) LevelMgr::ApplyMuscleStep(g);
        // The order matters: the level-up charges the price the previous step left, and only the
        // step after it moves the price on. Two presses in group 3 thus cost 60 and then 180.
        level.LevelUpMuscle(g);
        LevelMgr::ApplyMuscleStep(g);
    }

    DataMgr data{core::SaveStore::kInMemory};
    LevelMgr level;
};

TEST_F(LevelMgrTest, MusclePricesAndIncomeFollowTheWorkedProgression) {
    // The first group's steps (muscle group 0 uses iMuscleCostVar / iMuscleEpcVar at each level).
    const auto& rows = testsupport::kMuscleProgression;
    auto& stat = GLOBAL::MuscleStat[0];
    // Gives the first row its price. BuyMuscle repeats this step at level 1, so the final balance
    // also relies on the repeat yielding the same price.
    LevelMgr::ApplyMuscleStep(0);
    GLOBAL::fEnergy = T_BigInteger("1000000", 10);
    T_BigInteger spent = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        ASSERT_EQ(stat.iLevel, row.level);
        EXPECT_EQ(stat.fLevelUpCost, row.price);
        // A negative value means the row gives no stat or gain; only level and price are then
        // compared.
        if (row.value >= 0) {
            EXPECT_EQ(stat.fCurStat, row.value);
            EXPECT_EQ(stat.fPlusStat, row.gain);
        }
        if (row.level == rows.back().level) break;
        spent += stat.fLevelUpCost;
        // Copied, because stat is a live reference and BuyMuscle overwrites the gain with the next
        // level's.
        const T_BigInteger gain = stat.fPlusStat;
        const T_BigInteger waitBefore = GLOBAL::WaitEnergy;
        BuyMuscle(0);
        EXPECT_EQ(GLOBAL::WaitEnergy, waitBefore + gain);
    }
    EXPECT_EQ(GLOBAL::fEnergy, T_BigInteger("1000000", 10) - spent);
    EXPECT_EQ(GLOBAL::iMusclePoint, 5);
    EXPECT_EQ(GLOBAL::WaitEnergy, stat.fCurStat);
}

TEST_F(LevelMgrTest, MuscleLevelUpSavesItsThreeAchievementCounters) {
    GLOBAL::fEnergy = 1000;
    BuyMuscle(3);
    BuyMuscle(3);
    BuyMuscle(5);
    const auto ach = [](DEFINE::ACHIVEMENT a) { return GLOBAL::AchiveData[Idx(a)]; };
    // Three presses in all give 3 here, while the group counters below hold levels: group 3 went 1
    // -> 2 -> 3 and group 5 went 1 -> 2.
    EXPECT_EQ(ach(DEFINE::ACHIVEMENT::MUSCLELV), 3);
    EXPECT_EQ(ach(DEFINE::ACHIVEMENT::WAITENERGY), GLOBAL::WaitEnergy);
    EXPECT_EQ(GLOBAL::AchiveData[13 + 3], 3);
    EXPECT_EQ(GLOBAL::AchiveData[13 + 5], 2);
    auto& store = data.Store();
    EXPECT_EQ(store.LoadBigInteger("AchiveData7"), 3);
    EXPECT_EQ(store.LoadBigInteger("AchiveData8"), GLOBAL::WaitEnergy);
    EXPECT_EQ(store.LoadBigInteger("AchiveData16"), 3);
    EXPECT_EQ(store.LoadBigInteger("AchiveData18"), 2);
    // Energy: 1000 - (60 + 180) - 60.
    EXPECT_EQ(GLOBAL::fEnergy, 700);
    EXPECT_EQ(GLOBAL::WaitEnergy, GLOBAL::MuscleStat[3].fCurStat + GLOBAL::MuscleStat[5].fCurStat);
}

TEST_F(LevelMgrTest, MentalPricesAndEnergyPerTapFollowTheWorkedProgression) {
    LevelMgr::ApplyMentalStep();  // the row's first display
    EXPECT_EQ(GLOBAL::TouchEnergy, 1);
    GLOBAL::fEnergy = 100;
    T_BigInteger energy = 100;
    for (const auto& row : testsupport::kMentalProgression) {
        SCOPED_TRACE("price " + std::to_string(row.price));
        ASSERT_EQ(GLOBAL::MentalStat.fLevelUpCost, row.price);
        level.LevelUpMental();
        LevelMgr::ApplyMentalStep();
        energy -= row.price;
        EXPECT_EQ(GLOBAL::fEnergy, energy);
        EXPECT_EQ(GLOBAL::TouchEnergy, row.perTap);
        EXPECT_EQ(GLOBAL::MentalStat.fCurStat, row.perTap);
        EXPECT_EQ(GLOBAL::MentalStat.fLevelUpCost, row.nextPrice);
        EXPECT_EQ(GLOBAL::MentalStat.fPlusStat, row.nextGain);
    }
    EXPECT_EQ(GLOBAL::AchiveData[Idx(DEFINE::ACHIVEMENT::MENTALLV)], 4);
    EXPECT_EQ(data.Store().LoadBigInteger("AchiveData0"), 4);
}

TEST_F(LevelMgrTest, TheStepLeavesPriceAndGainAloneAtTheLevelCap) {
    // -1 picks the mental stat, 0 the first muscle group. The three numbers planted below would
    // change if the step recalculated them.
    for (int g : {-1, 0}) {
        Prj::Data::BaseStat& stat = g < 0 ? GLOBAL::MentalStat : GLOBAL::MuscleStat[0];
        stat.iLevel = DEFINE::MAX_LEVEL;
        stat.fLevelUpCost = 12345;
        stat.fPlusStat = 678;
        stat.fCurStat = 999;
        if (g < 0)
            LevelMgr::ApplyMentalStep();
        else
            LevelMgr::ApplyMuscleStep(g);
        EXPECT_EQ(stat.fLevelUpCost, 12345);
        EXPECT_EQ(stat.fPlusStat, 678);
        EXPECT_EQ(stat.fCurStat, 999);
    }
}

TEST_F(LevelMgrTest, JobChoiceReplacesTheIncomeAndPacesInterstitials) {
    struct Step {
        int job;
        int waitMoney;
        int jobsTaken;
        bool interstitial;  // this press asks for one
    };
    // Every second press asks for an interstitial, starting with the first. Job 4 gives 7, not 2 +
    // 7 = 9, so income is replaced. Taking job 0 again keeps the count at 2, since it counts
    // different jobs.
    const std::vector<Step> steps = {{0, 2, 1, true}, {4, 7, 2, false}, {0, 2, 2, true}, {19, 70, 3, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE("job " + std::to_string(s.job));
        // Cleared for each press, or a request left by the press before would still be seen.
        GLOBAL::bShowInterstitial = false;
        level.SelectJob(s.job);
        EXPECT_EQ(GLOBAL::MyJob, s.job);
        EXPECT_EQ(GLOBAL::WaitMoney, s.waitMoney);
        EXPECT_TRUE(GLOBAL::bJobUnlock[static_cast<size_t>(s.job)]);
        EXPECT_EQ(GLOBAL::AchiveData[Idx(DEFINE::ACHIVEMENT::JOBLV)], s.jobsTaken);
        EXPECT_EQ(data.Store().LoadBigInteger("AchiveData1"), s.jobsTaken);
        EXPECT_EQ(data.Store().LoadBigInteger("AchiveData10"), s.waitMoney);
        EXPECT_EQ(GLOBAL::bShowInterstitial, s.interstitial);
    }
    EXPECT_EQ(GLOBAL::InterstitialCnt, 4);
}

TEST_F(LevelMgrTest, SkillLevelsArePaidWithMoneyFromTheFirstToTheLastPrice) {
    auto& skill = GLOBAL::skills[Idx(DEFINE::SKILL::PROTEIN)];
    skill.iLevel = 1;  // unlocked by the mental level
    // 100 + 500 + 5000 + 100000 + 10^6 + 10^9 + 10^12 + 10^14 + 10^15: the nine prices up to level 10.
    const T_BigInteger paid("1101001001105600", 10);
    // The nine prices plus 5. The loop below ends only at SKILL_MAX, so the money has to cover
    // every purchase.
    GLOBAL::fMoney = paid + 5;
    level.LevelUpSkill(Idx(DEFINE::SKILL::PROTEIN));
    EXPECT_EQ(skill.iLevel, 2);
    EXPECT_EQ(GLOBAL::fMoney, paid + 5 - 100);
    while (skill.iLevel < DEFINE::SKILL_MAX) level.LevelUpSkill(Idx(DEFINE::SKILL::PROTEIN));
    EXPECT_EQ(GLOBAL::fMoney, 5);  // SkillPrice[9] is never charged
}

TEST_F(LevelMgrTest, UnusedCostRuleGrowsEightyPerCentPerMusclePoint) {
    GLOBAL::iMusclePoint = 3;
    level.SetMuscleLevelCost();
    // Fractions are dropped: 108 x 1.8 = 194.4 gives 194, and 194 x 1.8 = 349.2 gives 349.
    EXPECT_EQ(GLOBAL::iMuscleUpCost, 349);  // 60 -> 108 -> 194 -> 349
}

}  // namespace
