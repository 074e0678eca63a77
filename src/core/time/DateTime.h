#pragma once
// A local wall-clock date-time with millisecond resolution, counted from 0001-01-01 00:00:00.000.
// The default value (zero) is the "empty" date-time of the game state. No time zone is kept: every
// date-time of the game is local, as the player's device shows it.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

class DateTime {
public:
    static constexpr int64_t kMsPerSecond = 1000;
    static constexpr int64_t kMsPerMinute = 60 * kMsPerSecond;
    static constexpr int64_t kMsPerHour = 60 * kMsPerMinute;
    static constexpr int64_t kMsPerDay = 24 * kMsPerHour;

    constexpr DateTime() = default;
    static constexpr DateTime FromMilliseconds(int64_t ms) { return DateTime(ms); }
    // Month 1-12, day 1-31; the fields are not range-checked beyond what the calendar arithmetic needs.
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    // Reads "yyyy-MM-dd HH:mm:ss(.fff)", "yyyy-MM-ddTHH:mm:ss(.fff)" or "yyyy-MM-dd"; nothing on bad text.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr int64_t Milliseconds() const { return ms_; }
    constexpr bool IsEmpty() const { return ms_ == 0; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    DateTime Date() const;  // midnight of the same day

    constexpr DateTime AddMilliseconds(int64_t ms) const { return DateTime(ms_ + ms); }
    constexpr DateTime AddSeconds(double s) const { return DateTime(ms_ + static_cast<int64_t>(s * 1000.0)); }
    constexpr DateTime AddMinutes(int64_t m) const { return DateTime(ms_ + m * kMsPerMinute); }
    constexpr DateTime AddHours(int64_t h) const { return DateTime(ms_ + h * kMsPerHour); }
    constexpr DateTime AddDays(int64_t d) const { return DateTime(ms_ + d * kMsPerDay); }

    // Elapsed time from `earlier` to this, negative when this is before it.
    constexpr int64_t MillisecondsSince(DateTime earlier) const { return ms_ - earlier.ms_; }
    constexpr double TotalSecondsSince(DateTime earlier) const {
        return static_cast<double>(ms_ - earlier.ms_) / 1000.0;
    }

    // "yyyy-MM-dd HH:mm:ss.fff", the form Parse reads back.
    std::string ToString() const;
    // "yyyy/MM/dd", the form in which the calendars compare days.
    std::string ToDateString() const;

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(int64_t ms) : ms_(ms) {}
    int64_t ms_ = 0;
};

}  // namespace core
