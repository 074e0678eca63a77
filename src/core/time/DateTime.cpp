/*
 * Turns calendar fields into milliseconds since 0001-01-01 and back. FromCivil goes through a day
 * count, scales it and adds the time of day; the getters split ms_ into whole days and a remainder
 * and rebuild the date from the days. Those splits round downwards, so a moment before the epoch
 * still has a time of day from 00:00 up. Parse checks its fields before handing them to FromCivil.
 */
#include "core/time/DateTime.h"

#include <cstdio>

namespace core {
namespace {

// Days from 0001-01-01 in the proleptic Gregorian calendar (after H. Hinnant's civil algorithms).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // The year is taken to start in March, so a leap day falls at its end; January and February
    // belong to the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: 1 March gives 0 and 1 January gives 306, so 0001-01-01 comes
    // out as day 0 below.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    constexpr int64_t kDaysTo0001 = 306;  // 0000-03-01 .. 0001-01-01
    return era * 146097 + static_cast<int64_t>(doe) - kDaysTo0001;
}

struct Civil {
    int year;
    unsigned month;
    unsigned day;
};

Civil CivilFromDays(int64_t z) {
    // Inverse of DaysFromCivil: day 0 becomes 306, which gives mp 10 and d 1, so January of year 0
    // + 1.
    z += 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<int>(y + (m <= 2)), m, d};
}

// Plain division truncates towards zero; one millisecond before the epoch must fall on day -1, at
// hour 23, not on day 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return DateTime(days * kMsPerDay + hour * kMsPerHour + minute * kMsPerMinute + second * kMsPerSecond +
                    millisecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    // sscanf needs a terminated string, which a string_view need not be.
    std::string t(text);
    char sep = 0;
    int n = std::sscanf(t.c_str(), "%d-%d-%d%c%d:%d:%d.%d", &y, &mo, &d, &sep, &h, &mi, &s, &ms);
    // Three fields are a bare date; seven include the separator and the seconds, with milliseconds
    // optional.
    if (n == 3 || (n >= 7 && (sep == ' ' || sep == 'T'))) {
        if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60 ||
            ms < 0 || ms > 999 || y < 1 || y > 9999)
            return std::nullopt;
        return FromCivil(y, mo, d, h, mi, s, ms);
    }
    return std::nullopt;
}

int DateTime::Year() const {
    return CivilFromDays(FloorDiv(ms_, kMsPerDay)).year;
}
int DateTime::Month() const {
    return static_cast<int>(CivilFromDays(FloorDiv(ms_, kMsPerDay)).month);
}
int DateTime::Day() const {
    return static_cast<int>(CivilFromDays(FloorDiv(ms_, kMsPerDay)).day);
}
int DateTime::Hour() const {
    return static_cast<int>((ms_ - FloorDiv(ms_, kMsPerDay) * kMsPerDay) / kMsPerHour);
}
int DateTime::Minute() const {
    return static_cast<int>((ms_ - FloorDiv(ms_, kMsPerHour) * kMsPerHour) / kMsPerMinute);
}
int DateTime::Second() const {
    return static_cast<int>((ms_ - FloorDiv(ms_, kMsPerMinute) * kMsPerMinute) / kMsPerSecond);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ms_ - FloorDiv(ms_, kMsPerSecond) * kMsPerSecond);
}
DateTime DateTime::Date() const {
    return DateTime(FloorDiv(ms_, kMsPerDay) * kMsPerDay);
}

std::string DateTime::ToString() const {
    const Civil c = CivilFromDays(FloorDiv(ms_, kMsPerDay));
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d.%03d", c.year, c.month, c.day, Hour(),
                  Minute(), Second(), Millisecond());
    return buf;
}

std::string DateTime::ToDateString() const {
    const Civil c = CivilFromDays(FloorDiv(ms_, kMsPerDay));
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d/%02u/%02u", c.year, c.month, c.day);
    return buf;
}

}  // namespace core
