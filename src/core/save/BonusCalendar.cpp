#include "core/save/BonusCalendar.h"

namespace Quellin::Manager {
namespace {

bool IsBetween(core::DateTime today, core::DateTime first, core::DateTime last) {
    const core::DateTime day = today.Date();
    return day >= first && day <= last;
}

}  // namespace

bool BonusCalendar::IsInEvent1Window(core::DateTime today) {
    return IsBetween(today, core::DateTime::FromCivil(2017, 12, 13), core::DateTime::FromCivil(2017, 12, 28));
}

bool BonusCalendar::IsInEvent2Window(core::DateTime today) {
    return IsBetween(today, core::DateTime::FromCivil(2018, 1, 2), core::DateTime::FromCivil(2018, 1, 16));
}

bool BonusCalendar::ShowDaily(std::string_view lastSave, core::DateTime today) {
    // The second event calendar replaces the daily one while it runs.
    return lastSave != today.ToDateString() && !IsInEvent2Window(today);
}

bool BonusCalendar::ShowEvent1(std::string_view lastSave, int daysCollected, core::DateTime today) {
    if (lastSave == today.ToDateString()) return daysCollected == 0 && IsInEvent1Window(today);
    // Not the same window as above: any year up to 2017, and the 29th too. Kept as the game had it.
    return daysCollected <= 14 && today.Year() <= 2017 && today.Month() == 12 && today.Day() >= 13 &&
           today.Day() <= 29;
}

bool BonusCalendar::ShowEvent2(std::string_view lastSave, int daysCollected, core::DateTime today) {
    if (lastSave == today.ToDateString()) return daysCollected == 0 && IsInEvent2Window(today);
    return daysCollected <= 14 && IsInEvent2Window(today);
}

}  // namespace Quellin::Manager
