#pragma once
// When the three bonus calendars are offered: the daily jewel calendar on a day without a save yet, and
// the two event calendars inside their fixed date windows. Dates are "yyyy/MM/dd" texts of the local
// date; the placeholders "11111111" (nothing stored) and "111111" (first start) never equal a date.
#include <string_view>

#include "core/time/DateTime.h"

namespace Quellin::Manager {

class BonusCalendar {
public:
    // 13 to 28 December 2017, and 2 to 16 January 2018, both inclusive.
    static bool IsInEvent1Window(core::DateTime today);
    static bool IsInEvent2Window(core::DateTime today);

    // lastSave is the stored date of the last save of that calendar.
    static bool ShowDaily(std::string_view lastSave, core::DateTime today);
    static bool ShowEvent1(std::string_view lastSave, int daysCollected, core::DateTime today);
    static bool ShowEvent2(std::string_view lastSave, int daysCollected, core::DateTime today);
};

}  // namespace Quellin::Manager
