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

    // The arithmetic saturates at the ends of the range: stored moments are outside input, and an
    // edited save must not make a sum or difference overflow.
    constexpr DateTime AddMilliseconds(int64_t ms) const { return DateTime(Sum(ms_, ms)); }
    constexpr DateTime AddSeconds(double s) const { return DateTime(Sum(ms_, FromDouble(s * 1000.0))); }
    constexpr DateTime AddMinutes(int64_t m) const { return DateTime(Sum(ms_, Product(m, kMsPerMinute))); }
    constexpr DateTime AddHours(int64_t h) const { return DateTime(Sum(ms_, Product(h, kMsPerHour))); }
    constexpr DateTime AddDays(int64_t d) const { return DateTime(Sum(ms_, Product(d, kMsPerDay))); }

    // Elapsed time from `earlier` to this, negative when this is before it.
    constexpr int64_t MillisecondsSince(DateTime earlier) const { return Difference(ms_, earlier.ms_); }
    constexpr double TotalSecondsSince(DateTime earlier) const {
        return static_cast<double>(MillisecondsSince(earlier)) / 1000.0;
    }

    // "yyyy-MM-dd HH:mm:ss.fff", the form Parse reads back.
    std::string ToString() const;
    // "yyyy/MM/dd", the form in which the calendars compare days.
    std::string ToDateString() const;

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(int64_t ms) : ms_(ms) {}

    static constexpr int64_t kLowest = INT64_MIN;
    static constexpr int64_t kHighest = INT64_MAX;
    static constexpr int64_t Sum(int64_t a, int64_t b) {
        int64_t r = 0;
        return __builtin_add_overflow(a, b, &r) ? (b < 0 ? kLowest : kHighest) : r;
    }
    static constexpr int64_t Difference(int64_t a, int64_t b) {
        int64_t r = 0;
        return __builtin_sub_overflow(a, b, &r) ? (b > 0 ? kLowest : kHighest) : r;
    }
    static constexpr int64_t Product(int64_t a, int64_t b) {
        int64_t r = 0;
        return __builtin_mul_overflow(a, b, &r) ? ((a < 0) != (b < 0) ? kLowest : kHighest) : r;
    }
    static constexpr int64_t FromDouble(double v) {
        if (!(v == v)) return 0;  // NaN
        if (v >= 9.2e18) return kHighest;
        if (v <= -9.2e18) return kLowest;
        return static_cast<int64_t>(v);
    }
    int64_t ms_ = 0;
};

}  // namespace core
