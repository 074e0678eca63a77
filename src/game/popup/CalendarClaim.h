#pragma once
// The claim of a calendar popup's close button: the day's jewels, the counter's step, the due flag, the
// save (which stamps today on all three calendars), the jewel label, the jewel sound, and closing.
#include <vector>

namespace Prj::Popup {

class DailyObj;

enum class Calendar { Daily, Event1, Event2 };

// Nothing while the input gate is closed (the popup still opening, or a first tap already taken).
void ClaimCalendarDay(Calendar calendar);
// Shows every cell's look for the calendar's counter.
void InitCalendarCells(const std::vector<DailyObj*>& cells);

}  // namespace Prj::Popup
