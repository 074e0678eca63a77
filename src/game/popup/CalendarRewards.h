#pragma once
// Jewels paid by the bonus calendars, by the calendar's counter before the claim.
#include <array>
#include <cstddef>

namespace Prj::Popup {

struct CalendarRewards {
    // The daily calendar: a seven-day cycle.
    static constexpr std::array<int, 7> DAILY_JEWEL{10, 10, 20, 20, 30, 50, 100};
    static constexpr int DAILY_LAST_DAY = static_cast<int>(DAILY_JEWEL.size()) - 1;
    // The event calendars: 10 x day + 10, and a big last day.
    static constexpr int EVENT_LAST_DAY = 14;
    static constexpr int EVENT_LAST_JEWEL = 300;

    // A counter outside the cycle (a damaged save) pays as the day it wraps to.
    static constexpr int DailyJewel(int counter) {
        const int n = static_cast<int>(DAILY_JEWEL.size());
        return DAILY_JEWEL[static_cast<size_t>(((counter % n) + n) % n)];
    }
    static constexpr int EventJewel(int counter) {
        return counter == EVENT_LAST_DAY ? EVENT_LAST_JEWEL : 10 * counter + 10;
    }
};

}  // namespace Prj::Popup
