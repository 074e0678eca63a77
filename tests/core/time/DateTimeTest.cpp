/*
 * Checks that DateTime converts between calendar fields, text and a millisecond count without
 * loss, and that its arithmetic clamps at the ends of the 64-bit range. Expected moments are
 * mostly built with FromCivil, so the round-trip test carries much of the rest. The WallClock test
 * swaps the process-wide clock and has to put the default back before it ends.
 */
#include <gtest/gtest.h>

#include "core/time/DateTime.h"
#include "core/time/WallClock.h"

using core::DateTime;

TEST(DateTime, CivilFieldsRoundTripAcrossLeapDaysAndCenturies) {
    struct Case {
        int y, mo, d, h, mi, s, ms;
    };
    // The dates sit at the edges of the calendar rules: 2000 is a leap year because it divides by
    // 400, while 1900 is not, so its March 1 follows February 28. Years 1 and 9999 bound the range
    // tried here.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0},        {2017, 12, 13, 0, 0, 0, 0},    {2017, 12, 31, 23, 59, 59, 999},
        {2018, 1, 2, 12, 30, 5, 250}, {2000, 2, 29, 6, 0, 0, 1},     {1900, 3, 1, 0, 0, 0, 0},
        {2024, 2, 29, 23, 0, 0, 0},   {2026, 12, 22, 21, 50, 18, 7}, {9999, 12, 31, 23, 59, 59, 999}};
    for (const Case& c : cases) {
        DateTime t = DateTime::FromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(t.Millisecond(), c.ms);
        // Parse returns an optional, and an empty one compares unequal to t, so a failed parse is
        // reported here without being dereferenced.
        EXPECT_EQ(DateTime::Parse(t.ToString()), t) << t.ToString();
    }
}

TEST(DateTime, EmptyIsTheFirstInstantOfYearOne) {
    DateTime empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty, DateTime::FromCivil(1, 1, 1));
    EXPECT_EQ(empty.ToString(), "0001-01-01 00:00:00.000");
}

TEST(DateTime, ArithmeticCrossesMonthAndYearEnds) {
    DateTime t = DateTime::FromCivil(2017, 12, 31, 23, 30);
    // 23:30 plus 45 minutes is 00:15 on the next day, which moves the day, month and year
    // together.
    EXPECT_EQ(t.AddMinutes(45).ToDateString(), "2018/01/01");
    EXPECT_EQ(t.AddDays(-31).ToDateString(), "2017/11/30");
    EXPECT_EQ(DateTime::FromCivil(2018, 3, 1).AddDays(-1).Day(), 28);
    EXPECT_EQ(t.AddHours(10).MillisecondsSince(t), 10 * DateTime::kMsPerHour);
    EXPECT_LT(t.MillisecondsSince(t.AddSeconds(59)), 0);  // a clock set back gives a negative span
    EXPECT_EQ(t.Date(), DateTime::FromCivil(2017, 12, 31));
}

TEST(DateTime, ParseAcceptsTheFormsItWritesAndRejectsOthers) {
    EXPECT_EQ(DateTime::Parse("2017-12-13"), DateTime::FromCivil(2017, 12, 13));
    EXPECT_EQ(DateTime::Parse("2017-12-13T08:05:00"), DateTime::FromCivil(2017, 12, 13, 8, 5));
    // The digits after the point are read as a count of milliseconds, not as a decimal fraction:
    // .5 gives 5 ms and not 500.
    EXPECT_EQ(DateTime::Parse("2017-12-13 08:05:00.5"), DateTime::FromCivil(2017, 12, 13, 8, 5, 0, 5));
    // The slash form is rejected although ToDateString() writes it, so text meant to be parsed
    // back has to come from ToString().
    for (const char* bad : {"", "yesterday", "2017/12/13", "2017-13-01", "2017-12-13X08:00:00", "2017-12-32"})
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
}

TEST(WallClock, InstalledClockAnswersEveryReaderAndNullRestoresTheDefault) {
    auto clock = std::make_shared<core::ManualWallClock>(DateTime::FromCivil(2017, 12, 24, 10));
    core::WallClock::Install(clock);
    EXPECT_EQ(core::WallClock::CurrentNow(), DateTime::FromCivil(2017, 12, 24, 10));
    // The test keeps its own shared pointer to the installed clock, so advancing it is visible
    // through CurrentNow(). 1500 ms moves 10:00:00 to 10:00:01.5, hence second 1.
    clock->Advance(1500);
    EXPECT_EQ(core::WallClock::CurrentNow().Second(), 1);
    core::WallClock::Install(nullptr);
    EXPECT_EQ(core::WallClock::CurrentNow().Year(), 2000);
}

TEST(DateTime, ArithmeticOnExtremeStoredMomentsSaturatesInsteadOfOverflowing) {
    const DateTime top = DateTime::FromMilliseconds(INT64_MAX);
    const DateTime bottom = DateTime::FromMilliseconds(INT64_MIN);
    const DateTime now = DateTime::FromCivil(2026, 12, 24, 12, 0, 0);
    EXPECT_EQ(top.AddHours(1), top);
    EXPECT_EQ(top.AddMilliseconds(1), top);
    EXPECT_EQ(bottom.AddDays(-1), bottom);
    // The day count overflows as soon as it is turned into milliseconds, before the addition, so
    // both steps have to clamp.
    EXPECT_EQ(now.AddDays(INT64_MAX), top);
    EXPECT_EQ(bottom.AddMinutes(INT64_MIN), bottom);
    // Compares the order and not equality with bottom: a span clamped to INT64_MIN and then added
    // to a positive moment ends above the lowest value.
    EXPECT_LT(now.AddMinutes(INT64_MIN), now);
    EXPECT_EQ(now.AddSeconds(1e300), top);
    EXPECT_EQ(bottom.AddSeconds(-1e300), bottom);
    EXPECT_EQ(top.MillisecondsSince(bottom), INT64_MAX);
    EXPECT_EQ(bottom.MillisecondsSince(top), INT64_MIN);
    EXPECT_EQ(now.MillisecondsSince(bottom), INT64_MAX);
    // INT64_MIN milliseconds is about -9.22e15 seconds, just below the bound.
    EXPECT_LT(bottom.TotalSecondsSince(now), -9e15);
    // In range, nothing changes.
    EXPECT_EQ(now.AddHours(-3).MillisecondsSince(now), -3 * DateTime::kMsPerHour);
    // The calendar of the extremes still reads (no overflow in the civil conversion).
    EXPECT_FALSE(top.ToDateString().empty());
    EXPECT_FALSE(bottom.ToString().empty());
}
