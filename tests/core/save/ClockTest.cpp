// Moving the device clock between starts must not pay anything twice: the stored reward time never
// moves backwards, and a start before the last saved moment pays no offline reward and offers no
// calendar until the clock has passed that moment again. A clock that only moves forward keeps every
// rule as it was.
#include <gtest/gtest.h>

#include <memory>

#include "SaveTestSupport.h"
#include "core/save/DataMgr.h"
#include "core/state/GLOBAL.h"

using core::DateTime;
using Quellin::Global::GLOBAL;
using Quellin::Manager::DataMgr;

namespace {

class ClockTest : public savetest::SaveTest {
protected:
    // One run of the game at `now`: the load, the game scene's offline-reward step (paying what it
    // offers), a minute's full save, and the balances saved at quit.
    bool PlayAt(DateTime now) {
        clock_->Set(now);
        GLOBAL::ResetForTests();
        DataMgr mgr(path_);
        mgr.LoadData(false);
        GLOBAL::MuscleStat[0].iLevel = 10;  // an energy income, so that time away is worth something
        mgr.SetMuscleStat();
        mgr.LoadRewardTime();
        const bool paid = GLOBAL::bShowRewardPopup;
        daily_ = GLOBAL::bDailyRewardShow;
        mgr.SaveData();
        mgr.SaveRewardTime();
        return paid;
    }
    bool daily_ = false;
};

const DateTime kDay = DateTime::FromCivil(2026, 12, 24);

}  // namespace

TEST_F(ClockTest, AlternatingTheClockBetweenNoonAndTenAtNightPaysTheTimeAwayOnce) {
    PlayAt(kDay.AddHours(12));
    int paid = 0;
    for (int round = 0; round < 4; ++round) {
        paid += PlayAt(kDay.AddHours(22)) ? 1 : 0;
        EXPECT_FALSE(PlayAt(kDay.AddHours(12))) << "round " << round << ": a clock set back pays nothing";
    }
    EXPECT_EQ(paid, 1) << "only the first ten hours away were real";
    // Once the clock has truly passed the stored time, absence counts again.
    EXPECT_TRUE(PlayAt(kDay.AddHours(23)));
}

TEST_F(ClockTest, AnEarlierDateOffersNoCalendarAndDoesNotMoveTheStoredDayBack) {
    PlayAt(kDay);
    EXPECT_FALSE(PlayAt(kDay.AddDays(-4))) << "no offline reward either";
    EXPECT_FALSE(daily_);
    PlayAt(kDay.AddDays(-3));
    EXPECT_FALSE(daily_);
    // Back to the real day, already played: nothing again.
    PlayAt(kDay.AddHours(9));
    EXPECT_FALSE(daily_);
    PlayAt(kDay.AddDays(1));
    EXPECT_TRUE(daily_) << "the next real day is a new day";
}
