// The jewels of the bonus calendars, day by day, against the reward tables written out here by hand.
#include <gtest/gtest.h>

#include <array>

#include "game/popup/CalendarRewards.h"

namespace {
using Prj::Popup::CalendarRewards;

TEST(CalendarRewards, DailyCalendarPaysItsSevenDaysInOrder) {
    const std::array<int, 7> jewels{10, 10, 20, 20, 30, 50, 100};
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(CalendarRewards::DailyJewel(day), jewels[static_cast<size_t>(day)]) << "day " << day;
}

TEST(CalendarRewards, EventCalendarsPayTenMoreEachDayAndThreeHundredOnTheLast) {
    const std::array<int, 15> jewels{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 300};
    for (int day = 0; day < 15; ++day)
        EXPECT_EQ(CalendarRewards::EventJewel(day), jewels[static_cast<size_t>(day)]) << "day " << day;
}

}  // namespace
