/*
 * Checks on which days the daily calendar and the two event calendars are offered. The table tests
 * call the date rules directly with the last saved date, the days collected and today. The fixture
 * tests take the same rules through DataMgr and a save file, then read the resulting flags and
 * counters from GLOBAL. They depend on order: load, change GLOBAL, save, then load on a later
 * date.
 */
#include "core/save/BonusCalendar.h"

#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "core/save/DataMgr.h"
#include "core/state/GLOBAL.h"

using core::DateTime;
using Quellin::Global::GLOBAL;
using Quellin::Manager::BonusCalendar;
using Quellin::Manager::DataMgr;

namespace {

// Noon leaves room for the few hours the tests add without crossing into the next date.
DateTime Day(int y, int m, int d) {
    return DateTime::FromCivil(y, m, d, 12, 0, 0);
}

class CalendarLoadTest : public savetest::SaveTest {
protected:
    // The clock is set before the load because the offers depend on today's date. GLOBAL is reset
    // so that whatever a test reads afterwards came from the save file, not from an earlier step.
    void LoadOn(DateTime when) {
        clock_->Set(when);
        GLOBAL::ResetForTests();
        DataMgr mgr(path_);
        mgr.LoadData(false);
    }
    // GLOBAL is not reset or loaded here: the save writes whatever the preceding LoadOn and the
    // test left in it.
    void SaveDailyOn(DateTime when) {
        clock_->Set(when);
        DataMgr mgr(path_);
        mgr.SaveDaily();
    }
};

}  // namespace

TEST(BonusCalendar, DailyIsOfferedOnADayWithoutASaveOutsideTheSecondEvent) {
    struct Case {
        const char* last;
        DateTime today;
        bool show;
    };
    // A last date equal to today gives no offer and a different one does, however long the gap.
    // The exception is 2 to 16 January 2018: a save on the 15th offers nothing on the 16th, but
    // one on the 16th offers again on the 17th. Strings that are not slashed dates count as
    // another day.
    const Case cases[] = {
        {"2017/12/12", Day(2017, 12, 13), true}, {"2017/12/13", Day(2017, 12, 13), false},
        {"11111111", Day(2020, 5, 1), true},     {"111111", Day(2020, 5, 1), true},
        {"2018/01/01", Day(2018, 1, 1), false},  {"2017/12/31", Day(2018, 1, 1), true},
        {"2018/01/01", Day(2018, 1, 2), false},  {"2018/01/15", Day(2018, 1, 16), false},
        {"2018/01/16", Day(2018, 1, 17), true},  {"2019/01/01", Day(2019, 1, 5), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BonusCalendar::ShowDaily(c.last, c.today), c.show)
            << c.last << " -> " << c.today.ToString();
}

TEST(BonusCalendar, EventOneWindowsAsWritten) {
    struct Case {
        const char* last;
        int days;
        DateTime today;
        bool show;
    };
    // Whether the last date equals today picks the rule: the same day needs a count of 0, another
    // day allows up to 14.
    const Case cases[] = {
        // Saved today: only before the first day is collected, 13 to 28 December 2017.
        {"2017/12/13", 0, Day(2017, 12, 13), true},
        {"2017/12/13", 1, Day(2017, 12, 13), false},
        {"2017/12/28", 0, Day(2017, 12, 28), true},
        // Not saved today: up to 14 days collected, any year up to 2017, December 13 to 29.
        {"2017/12/13", 14, Day(2017, 12, 14), true},
        {"2017/12/13", 15, Day(2017, 12, 14), false},
        {"2017/12/28", 3, Day(2017, 12, 29), true},
        {"11111111", 0, Day(2017, 12, 12), false},
        {"11111111", 0, Day(2017, 12, 30), false},
        {"11111111", 0, Day(2016, 12, 20), true},
        {"11111111", 0, Day(2018, 12, 20), false},
        {"11111111", 0, Day(2017, 11, 20), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BonusCalendar::ShowEvent1(c.last, c.days, c.today), c.show)
            << c.last << " " << c.days << " -> " << c.today.ToString();
    // The 29th is outside the window of a same-day save.
    EXPECT_FALSE(BonusCalendar::ShowEvent1("2017/12/29", 0, Day(2017, 12, 29)));
}

TEST(BonusCalendar, EventTwoRunsFromTheSecondToTheSixteenthOfJanuary2018) {
    struct Case {
        const char* last;
        int days;
        DateTime today;
        bool show;
    };
    // The count limits match the first event's: 0 after a save today, otherwise 14 passes and 15
    // fails.
    const Case cases[] = {
        {"2018/01/02", 0, Day(2018, 1, 2), true},   {"2018/01/02", 3, Day(2018, 1, 2), false},
        {"2018/01/15", 14, Day(2018, 1, 16), true}, {"2018/01/15", 15, Day(2018, 1, 16), false},
        {"11111111", 0, Day(2018, 1, 1), false},    {"11111111", 0, Day(2018, 1, 17), false},
        {"11111111", 0, Day(2019, 1, 5), false},    {"2018/01/16", 0, Day(2018, 1, 16), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BonusCalendar::ShowEvent2(c.last, c.days, c.today), c.show)
            << c.last << " " << c.days << " -> " << c.today.ToString();
    // The window is by date: the last minute of the 16th is in, midnight of the 17th is out.
    EXPECT_TRUE(BonusCalendar::IsInEvent2Window(DateTime::FromCivil(2018, 1, 16, 23, 59, 59)));
    EXPECT_FALSE(BonusCalendar::IsInEvent2Window(DateTime::FromCivil(2018, 1, 17, 0, 0, 0)));
    EXPECT_TRUE(BonusCalendar::IsInEvent2Window(DateTime::FromCivil(2018, 1, 2, 0, 0, 0)));
}

TEST_F(CalendarLoadTest, ANewDayOffersTheDailyCalendarOnceAndTheDailySaveDatesItToday) {
    // No SaveDailyOn runs before the load of the 5th, so LoadOn itself has to leave a date behind
    // for that day to count as new.
    LoadOn(Day(2019, 3, 4));  // first start: nothing offered
    EXPECT_FALSE(GLOBAL::bDailyRewardShow);
    LoadOn(Day(2019, 3, 4).AddHours(3));  // later the same day
    EXPECT_FALSE(GLOBAL::bDailyRewardShow);

    LoadOn(Day(2019, 3, 5));
    EXPECT_TRUE(GLOBAL::bDailyRewardShow);
    SaveDailyOn(Day(2019, 3, 5));  // the popup closed (or the minute's full save ran)
    LoadOn(Day(2019, 3, 5).AddHours(2));
    EXPECT_FALSE(GLOBAL::bDailyRewardShow);
    EXPECT_EQ(GLOBAL::sNowdate, "2019/03/05");
    EXPECT_EQ(GLOBAL::sEvtNowdate, "2019/03/05");
    EXPECT_EQ(GLOBAL::sEvtNowdate2, "2019/03/05");
}

TEST_F(CalendarLoadTest, DuringTheSecondEventItsCalendarReplacesTheDailyOne) {
    LoadOn(Day(2018, 1, 1));
    // Set after LoadOn, which would have reset it. 14 is the highest count that still gets an
    // offer, so the calendar must show on the 3rd.
    GLOBAL::iEvtRewardDay2 = 14;
    SaveDailyOn(Day(2018, 1, 1));
    LoadOn(Day(2018, 1, 3));
    EXPECT_FALSE(GLOBAL::bDailyRewardShow);
    EXPECT_TRUE(GLOBAL::bEvtDailyRewardShow2);
    EXPECT_EQ(GLOBAL::iEvtRewardDay2, 14);
    EXPECT_FALSE(GLOBAL::bEvtDailyRewardShow);
}

TEST_F(CalendarLoadTest, EventCountersComeFromTheKeysOneNumberHigher) {
    LoadOn(Day(2017, 12, 20));
    // The two counters differ so that a mix-up shows: reading each from the key of its own name
    // would put 4 into iEvtRewardDay2.
    GLOBAL::iEvtRewardDay = 4;
    GLOBAL::iEvtRewardDay2 = 9;
    SaveDailyOn(Day(2017, 12, 20));
    {
        core::SaveStore store(path_);
        EXPECT_EQ(store.LoadInt("iEvtRewardDay2"), 4);
        EXPECT_EQ(store.LoadInt("iEvtRewardDay3"), 9);
        EXPECT_EQ(store.LoadString("sEvtNowdate2"), "2017/12/20");
    }
    // A new December day with 4 collected offers the first event; the second stays off because its
    // window is in January.
    LoadOn(Day(2017, 12, 21));
    EXPECT_EQ(GLOBAL::iEvtRewardDay, 4);
    EXPECT_EQ(GLOBAL::iEvtRewardDay2, 9);
    EXPECT_TRUE(GLOBAL::bEvtDailyRewardShow);
    EXPECT_FALSE(GLOBAL::bEvtDailyRewardShow2);
}
