/*
 * Pays out an absence by storing a leave time, moving the fixture's manual clock and loading the
 * time back, then reads the result from the GLOBAL fields. The order matters: the clock has to
 * move between SaveRewardTime and LoadRewardTime, and the incomes must be set before the load,
 * which works out the amounts from them. Log lines are checked as well, since they show how far
 * the load got.
 */
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "core/bignum/Saturating.h"
#include "core/log/Log.h"
#include "core/save/DataMgr.h"
#include "core/save/SaveKeys.h"
#include "core/state/GLOBAL.h"

using core::DateTime;
using Quellin::Global::GLOBAL;
using Quellin::Manager::DataMgr;

namespace {

class OfflineRewardTest : public savetest::SaveTest {};

}  // namespace

TEST_F(OfflineRewardTest, PaysTheIncomesOfTheWholeMinutesAwayUpToSixHours) {
    struct Case {
        const char* name;
        int64_t awayMs;  // negative: the clock was set back
        int waitEnergy, waitMoney;
        const char* energy;
        const char* money;
        bool popup;
        int64_t awayMinutes;  // before the cap
    };
    // Energy is paid per minute and money per second. Ten hours are 600 minutes, cut to 360, so
    // 100 * 360 = 36000 energy and 3 * 360 * 60 = 64800 money. The 999 ms beyond one minute are
    // dropped.
    const Case cases[] = {
        {"ten hours pay for six", 10 * 3600 * 1000LL, 100, 3, "36000", "64800", true, 600},
        {"exactly six hours", 360 * 60 * 1000LL, 1, 1, "360", "21600", true, 360},
        {"six hours and a minute", 361 * 60 * 1000LL, 1, 1, "360", "21600", true, 361},
        {"59 seconds are no minute", 59 * 1000LL, 100, 3, "0", "0", false, 0},
        {"one minute, no job", 60 * 1000LL + 999, 7, 0, "7", "0", true, 1},
        {"clock set back pays nothing", -2 * 3600 * 1000LL, 100, 3, "0", "0", false, 0},
        {"clock set back 30 s truncates to zero", -30 * 1000LL, 100, 3, "0", "0", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GLOBAL::ResetForTests();
        DataMgr mgr(core::SaveStore::kInMemory);
        // The clock is not reset between cases but runs on from the last one, so the leave time is
        // read afresh here.
        const DateTime left = clock_->Now();
        mgr.SaveRewardTime();
        clock_->Advance(c.awayMs);
        GLOBAL::WaitEnergy = c.waitEnergy;
        GLOBAL::WaitMoney = c.waitMoney;
        core::LogCapture log;
        mgr.LoadRewardTime();
        EXPECT_EQ(GLOBAL::tRewardTime, left);
        EXPECT_EQ(GLOBAL::biRewardEnergy.ToString(), c.energy);
        EXPECT_EQ(GLOBAL::biRewardMoney.ToString(), c.money);
        EXPECT_EQ(GLOBAL::bShowRewardPopup, c.popup);
        // Minutes are reported without the cap, and a clock set back by two hours gives 0, not
        // -120.
        EXPECT_EQ(GLOBAL::iAwayMinutes, c.awayMinutes);
        EXPECT_TRUE(log.Contains("GLOBAL.biRewardCoin:" + std::string(c.energy)));
        EXPECT_TRUE(log.Contains("GLOBAL.biRewardMoney:" + std::string(c.money)));
        // Only a paid reward moves the stored time on; otherwise the absence keeps counting.
        const DateTime stored = mgr.Store().LoadDateTime("tRewardTime");
        EXPECT_EQ(stored, c.popup ? clock_->Now() : left);
    }
}

TEST_F(OfflineRewardTest, NoEnergyIncomeMeansNoRewardEvenWithMoneyIncome) {
    DataMgr mgr(core::SaveStore::kInMemory);
    mgr.SaveRewardTime();
    clock_->Advance(3600 * 1000LL);
    GLOBAL::WaitEnergy = 0;
    GLOBAL::WaitMoney = 50;
    core::LogCapture log;
    mgr.LoadRewardTime();
    EXPECT_FALSE(GLOBAL::bShowRewardPopup);
    // With no energy income the load ends before it logs the time away.
    EXPECT_FALSE(log.Contains("lTime:"));
    EXPECT_TRUE(GLOBAL::biRewardMoney.ToString() == "0");
}

TEST_F(OfflineRewardTest, WithoutAStoredTimeTheAbsenceStartsNow) {
    DataMgr mgr(core::SaveStore::kInMemory);
    GLOBAL::WaitEnergy = 100;
    core::LogCapture log;
    mgr.LoadRewardTime();
    EXPECT_EQ(GLOBAL::tRewardTime, clock_->Now());
    EXPECT_TRUE(log.Contains("lTime:0"));
    EXPECT_FALSE(GLOBAL::bShowRewardPopup);
    // Loading sets the time in GLOBAL only; the key is not written to the store.
    EXPECT_FALSE(mgr.Store().Exists("tRewardTime"));
}

TEST_F(OfflineRewardTest, RatesAtTheTopOfTheRangePayTheLargestAmountInsteadOfAborting) {
    DataMgr mgr(core::SaveStore::kInMemory);
    mgr.SaveRewardTime();
    clock_->Advance(10 * 3600 * 1000LL);
    // Largest times 360 minutes is out of range, so both products must stop at Largest.
    GLOBAL::WaitEnergy = Saturating::Largest();
    GLOBAL::WaitMoney = Saturating::Largest();
    ASSERT_NO_THROW(mgr.LoadRewardTime());
    EXPECT_EQ(GLOBAL::biRewardEnergy, Saturating::Largest());
    EXPECT_EQ(GLOBAL::biRewardMoney, Saturating::Largest());
    EXPECT_TRUE(GLOBAL::bShowRewardPopup);
}
