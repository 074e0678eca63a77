// Grouped and fixed-width numbers, short labels of 64-bit counts, and the clock strings.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <locale>
#include <string>

#include "game/ui/utils/Utils.h"

using Quellin::util::Utils;

TEST(Utils, FloatFormatsGroupPadAndRoundHalfAwayFromZero) {
    struct Case {
        // A plain function pointer lets one table drive all four float formats.
        std::string (*format)(float);
        float value;
        std::string text;
    };
    // The first format groups by thousands with two decimals, the second groups and rounds to a
    // whole number, and the last two pad to two and three digits. Padding counts digits and not
    // the sign, so -5 becomes "-05", and a wider number is never cut. A value that rounds to zero
    // loses its minus sign.
    const Case cases[] = {
        {Utils::formatNumber, 1234.5f, "1,234.50"},
        {Utils::formatNumber, 0.0f, "0.00"},
        {Utils::formatNumber, 0.125f, "0.13"},      // an exact tie rounds up
        {Utils::formatNumber, 999.995f, "999.99"},  // the float lies just below the tie
        {Utils::formatNumber, 999999.0f, "999,999.00"},
        {Utils::formatNumber, 1234567.0f, "1,234,567.00"},
        {Utils::formatNumber, -1234.5f, "-1,234.50"},
        {Utils::formatNumber, -0.001f, "0.00"},
        {Utils::formatNumber2, 1234.0f, "1,234"},
        {Utils::formatNumber2, 999.0f, "999"},
        {Utils::formatNumber2, 999.5f, "1,000"},
        {Utils::formatNumber2, 2.5f, "3"},
        {Utils::formatNumber2, -2.5f, "-3"},
        {Utils::formatNumber2, 1e9f, "1,000,000,000"},
        {Utils::formatNumber4, 5.0f, "05"},
        {Utils::formatNumber4, 12.0f, "12"},
        {Utils::formatNumber4, 123.0f, "123"},
        {Utils::formatNumber4, 0.0f, "00"},
        {Utils::formatNumber4, 4.5f, "05"},
        {Utils::formatNumber4, -5.0f, "-05"},
        {Utils::formatNumber5, 7.0f, "007"},
        {Utils::formatNumber5, 1234.0f, "1234"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.format(c.value), c.text) << c.value;
}

namespace {

// German-style punctuation, built in so the test needs no installed locale.
struct CommaDecimals : std::numpunct<char> {
    // Both characters are the reverse of the expected ones, so a formatter that consulted this
    // locale would print "1.234,50" for 1234.5.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds one character of value 3, not the digit: groups of three, repeated to the
    // left.
    std::string do_grouping() const override { return "\3"; }
};

}  // namespace

TEST(Utils, NumberFormatsIgnoreTheProcessLocale) {
    // The locale owns the facet and deletes it, so there is no matching delete here. A locale
    // built from an unnamed facet has no name, and installing it leaves the C library's locale as
    // it was; that one is set separately below.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // The C library's locale too, where one with a decimal comma is installed.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        // A null result means the name is not installed and nothing changed, so the next one is
        // tried. If none is present, the C++ locale alone is tested.
        if (std::setlocale(LC_ALL, name) != nullptr) break;
    }
    // The three results are stored and both locales put back before anything is compared, so
    // neither the checks nor later tests run under the changed punctuation.
    const std::string grouped = Utils::formatNumber(1234.5f);
    const std::string whole = Utils::formatNumber2(1234567.0f);
    const std::string label = Utils::formatNumberBI(T_BigInteger(1234567));
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(grouped, "1,234.50");
    EXPECT_EQ(whole, "1,234,567");
    EXPECT_EQ(label, "1.2b");
}

TEST(Utils, IntegerFormatsPadAndCut) {
    EXPECT_EQ(Utils::format4(42), "0042");
    EXPECT_EQ(Utils::format4(0), "0000");
    EXPECT_EQ(Utils::format4(12345), "12345");
    // The sign comes on top of the four digits, and a longer number keeps all of its digits.
    EXPECT_EQ(Utils::format4(-42), "-0042");
    // Whole units of 10^15 with the rest cut off: one below that gives 0, and the largest 64-bit
    // value gives 18446.
    EXPECT_EQ(Utils::exchangeNum(3000000000000005ull), 3u);
    EXPECT_EQ(Utils::exchangeNum(999999999999999ull), 0u);
    EXPECT_EQ(Utils::exchangeNum(UINT64_MAX), 18446u);
}

TEST(Utils, FormatNameCutsLongNamesByCharacterNotByte) {
    struct Case {
        std::string name;
        int cipher;
        std::string text;
    };
    // A Hangul syllable takes three bytes in UTF-8, so a limit of 2 keeps six of the twelve bytes.
    // Cutting by bytes would split a character. The dots appear only when something was removed,
    // and a limit of zero or less leaves just the dots.
    const Case cases[] = {
        {"abcdef", 3, "abc.."},
        {"abc", 3, "abc"},  // exactly the limit: unchanged
        {"ab", 3, "ab"},
        {"", 3, ""},
        {"abc", 0, ".."},
        {"abc", -1, ".."},
        {"\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4\xEB\x9D\xBC", 2, "\xEA\xB0\x80\xEB\x82\x98.."},  // four Hangul
        {"\xEA\xB0\x80\xEB\x82\x98", 2, "\xEA\xB0\x80\xEB\x82\x98"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::formatName(c.name, c.cipher), c.text) << c.name;
}

TEST(Utils, ShortLabelsCutHundredthsAndPickTheUnitOfTheLargestPower) {
    struct Case {
        uint64_t value;
        std::string three;
        std::string six;
    };
    // Both formats share the number and differ in the unit letters; the second also puts a letter
    // on amounts below 1000. Hundredths are cut, not rounded: 999999 stays "999.99k" and never
    // becomes "1000.00k".
    const Case cases[] = {
        {0, "0", "0q"},
        {999, "999", "999q"},
        {1000, "1.00k", "1.00Q"},
        {1050, "1.05k", "1.05Q"},
        {999999, "999.99k", "999.99Q"},
        {1000000, "1.00M", "1.00s"},
        {1234567, "1.23M", "1.23s"},
        {1999999999, "1.99B", "1.99S"},
        {123456789012345ull, "123.45T", "123.45O"},
        {1000000000000000ull, "1.00q", "1.00N"},
        {UINT64_MAX, "18.44Q", "18.44D"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::formatNumber3(c.value), c.three) << c.value;
        EXPECT_EQ(Utils::formatNumber6(c.value), c.six) << c.value;
    }
}

TEST(Utils, TimeLabelsPadToTwoDigitsWithoutCappingTheLargestField) {
    struct Case {
        int64_t sec;
        std::string ms;
        std::string hms;
        std::string hour, min, s;
    };
    // The largest field takes all that is left: 3725 seconds are "62:05" in minutes but "01:02:05"
    // with hours, and 90000 seconds show 25 hours. The minute getter gives the minutes within the
    // hour, so 3725 yields "02".
    const Case cases[] = {
        {0, "00:00", "00:00:00", "00", "00", "00"},
        {59, "00:59", "00:00:59", "00", "00", "59"},
        {61, "01:01", "00:01:01", "00", "01", "01"},
        {65, "01:05", "00:01:05", "00", "01", "05"},
        {3600, "60:00", "01:00:00", "01", "00", "00"},
        {3725, "62:05", "01:02:05", "01", "02", "05"},
        {3900, "65:00", "01:05:00", "01", "05", "00"},
        {6000, "100:00", "01:40:00", "01", "40", "00"},
        {7200, "120:00", "02:00:00", "02", "00", "00"},
        {36000, "600:00", "10:00:00", "10", "00", "00"},
        {86399, "1439:59", "23:59:59", "23", "59", "59"},
        {90000, "1500:00", "25:00:00", "25", "00", "00"},
        // A timer that has run past its end shows zero, not "-01:-05".
        {-65, "00:00", "00:00:00", "00", "00", "00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::formatTimeMS(c.sec), c.ms) << c.sec;
        EXPECT_EQ(Utils::formatTimeHMS(c.sec), c.hms) << c.sec;
        EXPECT_EQ(Utils::getHour(c.sec), c.hour) << c.sec;
        EXPECT_EQ(Utils::getMin(c.sec), c.min) << c.sec;
        EXPECT_EQ(Utils::getSec(c.sec), c.s) << c.sec;
    }
}
