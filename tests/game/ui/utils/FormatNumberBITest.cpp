// Amount labels with unit letters, and their inverse for the debug commands.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "game/ui/utils/Utils.h"

using Quellin::util::Utils;

namespace {

// Reads base 10 with an optional leading minus, so expected amounts can be far wider than a 64-bit
// literal.
T_BigInteger Dec(const std::string& text) {
    return T_BigInteger(text, 10);
}
// 1 followed by `zeros` zeros. (Built by append: GCC 12 warns falsely on "1" + std::string.)
std::string OneAnd(size_t zeros) {
    std::string text(zeros + 1, '0');
    text[0] = '1';
    return text;
}
// Gives 1000^k as a 1 followed by 3k zeros, so k = 2 is 1000000. Going through text keeps the big
// integer's own multiplication out of the expected value.
T_BigInteger PowThousand(int k) {
    return Dec(OneAnd(3 * static_cast<size_t>(k)));
}

// The label built the slow way, from the decimal text, as the rule reads: the digits above the unit
// group, one rounded tenth from the group below, the unit ("Z" at most).
std::string ReferenceLabel(const std::string& text) {
    // The sign comes off first because the group arithmetic below counts digits only; it goes back
    // on at the end.
    const bool negative = !text.empty() && text[0] == '-';
    const std::string digits = negative ? text.substr(1) : text;
    std::string out;
    if (digits.size() <= 3) {
        out = digits;
    } else {
        // Subtracting one keeps 4, 5 and 6 digits in the same group: "999999" gives k = 1, while
        // "1234567" gives (7 - 1) / 3 = 2, which is unit "b".
        const size_t k = (digits.size() - 1) / 3;
        const size_t unit = std::min<size_t>(k, 52);
        // With the unit capped at 52, every digit beyond the lowest 156 stays in the whole part,
        // so it can grow to any length.
        std::string whole = digits.substr(0, digits.size() - 3 * unit);
        // Rounds half up on three digits: 949 gives 999 / 100 = 9 and 950 gives 10. Lower digits
        // cannot change the result, since the tie falls on a whole value of this group.
        int tenths = (std::stoi(digits.substr(whole.size(), 3)) + 50) / 100;
        // Ten tenths carry into the whole part. For "999950" the loop turns "999" into "000" and
        // runs off the front, so a 1 is put before it: "1000a". The unit is not raised.
        if (tenths == 10) {
            tenths = 0;
            int i = static_cast<int>(whole.size()) - 1;
            while (i >= 0 && whole[static_cast<size_t>(i)] == '9') whole[static_cast<size_t>(i--)] = '0';
            if (i < 0) {
                whole.insert(0, 1, '1');
            } else {
                // The loop stopped on a digit below 9, so adding one to the character still gives
                // a digit.
                ++whole[static_cast<size_t>(i)];
            }
        }
        out = whole;
        // A zero tenth is left out together with its point: 1049 reads "1a", not "1.0a".
        if (tenths != 0) {
            out.push_back('.');
            out += std::to_string(tenths);
        }
        out += Utils::Units[unit];
    }
    if (negative) out.insert(0, 1, '-');
    return out;
}

}  // namespace

TEST(Utils, UnitTableIsEmptyThenLowerThenUpperLetters) {
    ASSERT_EQ(Utils::Units.size(), 53u);
    EXPECT_EQ(Utils::Units[0], "");
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(Utils::Units[static_cast<size_t>(1 + i)], std::string(1, static_cast<char>('a' + i)));
        EXPECT_EQ(Utils::Units[static_cast<size_t>(27 + i)], std::string(1, static_cast<char>('A' + i)));
    }
}

TEST(Utils, FormatNumberBIShowsTopGroupWithOneRoundedDecimalAndItsUnit) {
    struct Case {
        std::string value;
        std::string label;
    };
    // Three zeros for each of the 52 units, so a 1 before them is the smallest amount labelled
    // "Z".
    const std::string z52(156, '0');
    const Case cases[] = {
        {"0", "0"},
        {"7", "7"},
        {"999", "999"},
        {"1000", "1a"},
        {"1001", "1a"},
        {"1049", "1a"},
        {"1050", "1.1a"},
        {"1099", "1.1a"},
        {"1234", "1.2a"},
        {"1250", "1.3a"},
        {"1950", "2a"},
        {"999949", "999.9a"},
        {"999950", "1000a"},  // rounds up but keeps the unit
        {"999999", "1000a"},
        {"1000000", "1b"},
        {"1234567", "1.2b"},
        {"12345678", "12.3b"},
        {"123456789012", "123.5c"},
        {"18446744073709551615", "18.4f"},
        {"1" + z52, "1Z"},
        {"999960" + std::string(153, '0'), "1000Z"},
        // Past the table the unit stays "Z" and every digit above it shows.
        {"1000" + z52, "1000Z"},
        {"123456" + z52, "123456Z"},
        {"1234567" + std::string(155, '0'), "123456.7Z"},
        {"99999995" + std::string(154, '0'), "1000000Z"},
        {"1" + std::string(180, '0'), "1" + std::string(24, '0') + "Z"},
        // Negative amounts: a minus sign before the magnitude's label.
        {"-1", "-1"},
        {"-999", "-999"},
        {"-1000", "-1a"},
        {"-1234567", "-1.2b"},
        {"-999999", "-1000a"},
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::formatNumberBI(Dec(c.value)), c.label) << c.value;
}

TEST(Utils, FormatNumberBIChangesUnitExactlyAtEachPowerOfThousand) {
    for (int k = 1; k <= 52; ++k) {
        const T_BigInteger boundary = PowThousand(k);
        const std::string unit(Utils::Units[static_cast<size_t>(k)]);
        const std::string below(Utils::Units[static_cast<size_t>(k - 1)]);
        EXPECT_EQ(Utils::formatNumberBI(boundary), "1" + unit) << k;
        // One below the boundary is all nines, which round up to 1000 of the lower unit. At k = 1
        // the value is 999, which has no unit and is never rounded.
        EXPECT_EQ(Utils::formatNumberBI(boundary - 1), k == 1 ? "999" : "1000" + below) << k;
        // Each boundary is even, so halving it is exact: for k = 1 this is 5000 + 500, or "5.5a".
        EXPECT_EQ(Utils::formatNumberBI(boundary * 5 + boundary / 2), "5.5" + unit) << k;
    }
    EXPECT_EQ(Utils::formatNumberBI(PowThousand(26)), "1z");
    EXPECT_EQ(Utils::formatNumberBI(PowThousand(27)), "1A");
    EXPECT_EQ(Utils::formatNumberBI(PowThousand(52)), "1Z");
    EXPECT_EQ(Utils::formatNumberBI(PowThousand(53)), "1000Z");
    // 60 - 52 leaves eight groups above the last unit, hence 24 zeros before the "Z".
    EXPECT_EQ(Utils::formatNumberBI(PowThousand(60)), "1000000000000000000000000Z");
}

TEST(Utils, FormatNumberBIMatchesTheLabelOfTheDecimalTextAtEverySize) {
    // A fixed seed and plain remainders make the same texts on every platform; the standard
    // distributions may differ between libraries.
    std::mt19937 rng(20240611);
    for (int i = 0; i < 3000; ++i) {
        // Up to 674 digits, which stays below 2^2239; runs of 9s and 0s exercise the carries.
        const size_t len = 1 + rng() % 674;
        // The first digit is never zero, as ToString would drop it and the comparison with the
        // text would fail.
        std::string text(1, static_cast<char>('1' + rng() % 9));
        const int style = static_cast<int>(rng() % 3);
        for (size_t d = 1; d < len; ++d) {
            text.push_back(style == 0 ? static_cast<char>('0' + rng() % 10) : style == 1 ? '9' : '0');
        }
        if (rng() % 4 == 0) text.insert(0, 1, '-');
        const T_BigInteger value = Dec(text);
        // Checks parsing and printing first, so that a fault there is not mistaken for a wrong
        // label.
        ASSERT_EQ(value.ToString(), text);
        ASSERT_EQ(Utils::formatNumberBI(value), ReferenceLabel(text)) << text;
    }
}

TEST(Utils, FormatNumberBILabelsTheExtremeValues) {
    const T_BigInteger mostNegative = T_BigInteger(1) << 2239;  // -2^2239: its negation does not fit
    ASSERT_TRUE(mostNegative.IsNegative());
    EXPECT_EQ(Utils::formatNumberBI(mostNegative), ReferenceLabel(mostNegative.ToString()));
    // Adding one before negating keeps the result in range.
    const T_BigInteger largest = -(mostNegative + 1);  // 2^2239 - 1
    ASSERT_FALSE(largest.IsNegative());
    EXPECT_EQ(Utils::formatNumberBI(largest), ReferenceLabel(largest.ToString()));
    EXPECT_EQ(Utils::formatNumberBI(T_BigInteger(0) - 1), "-1");  // 70 words of ones
}

TEST(Utils, ConvertNumberToBIScalesTheLastThreeDigitsByTheUnit) {
    struct Case {
        int64_t number;
        std::string unit;
        std::string value;
    };
    // Only the remainder by 1000 is scaled: 1500 with "a" is 500 * 1000 = 500000. The remainder
    // keeps its sign, so -1500 gives -500000.
    const Case cases[] = {
        {5, "c", "5000000000"},
        {1500, "a", "500000"},
        {7, "", "7"},
        {999, "a", "999000"},
        {1, "Z", "1" + std::string(156, '0')},
        {2, "zz", "2" + std::string(159, '0')},  // not a unit: 1000^53
        {-1500, "a", "-500000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::ConvertNumberToBI(c.number, c.unit).ToString(), c.value) << c.number << c.unit;
    }
}

TEST(Utils, ConvertNumberToBIRoundTripsThroughTheLabel) {
    for (int k = 0; k < Utils::UNIT_COUNT; ++k) {
        // Values stay below 1000 so that the conversion cuts nothing off, and being whole they get
        // no decimal in the label.
        for (int n : {1, 12, 345, 999}) {
            const std::string unit(Utils::Units[static_cast<size_t>(k)]);
            EXPECT_EQ(Utils::formatNumberBI(Utils::ConvertNumberToBI(n, unit)), std::to_string(n) + unit);
        }
    }
}
