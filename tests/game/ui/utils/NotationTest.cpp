// The player's number notations beside the letter units: scientific and engineering labels of every
// size, with their rounding carry.
#include <gtest/gtest.h>

#include <string>

#include "core/state/GLOBAL.h"
#include "game/ui/utils/Utils.h"

using Quellin::util::Utils;

namespace {

T_BigInteger Dec(const std::string& text) {
    return T_BigInteger(text, 10);
}
std::string OneAnd(size_t zeros) {
    std::string text(zeros + 1, '0');
    text[0] = '1';
    return text;
}
std::string TwoThenSevens(size_t sevens) {
    std::string text(sevens + 1, '7');
    text[0] = '2';
    return text;
}
}  // namespace

TEST(Utils, ScientificAndEngineeringNotationsKeepThreeSignificantDigitsRoundedHalfUp) {
    struct Case {
        std::string value;
        const char* scientific;
        const char* engineering;
    };
    const Case cases[] = {
        {"0", "0", "0"},
        {"999", "999", "999"},  // below 1000 every notation gives the digits
        {"1000", "1.00e3", "1.00e3"},
        {"1234", "1.23e3", "1.23e3"},
        {"1235", "1.24e3", "1.24e3"},
        {"12345", "1.23e4", "12.3e3"},
        {"123456", "1.23e5", "123e3"},
        {"99949", "9.99e4", "99.9e3"},
        {"99950", "1.00e5", "100e3"},    // the carry moves the exponent
        {"999500", "1.00e6", "1.00e6"},  // and the engineering group
        {"12345678901", "1.23e10", "12.3e9"},
        {OneAnd(45), "1.00e45", "1.00e45"},
        {"-1234567", "-1.23e6", "-1.23e6"},
        {TwoThenSevens(600), "2.78e600", "2.78e600"},
        {TwoThenSevens(601), "2.78e601", "27.8e600"},
    };
    const auto restore = Quellin::Global::GLOBAL::iNotation;
    for (const auto& c : cases) {
        Quellin::Global::GLOBAL::iNotation = Utils::NOTATION_SCIENTIFIC;
        EXPECT_EQ(Utils::formatNumberBI(Dec(c.value)), c.scientific) << c.value;
        Quellin::Global::GLOBAL::iNotation = Utils::NOTATION_ENGINEERING;
        EXPECT_EQ(Utils::formatNumberBI(Dec(c.value)), c.engineering) << c.value;
    }
    // Letters again, as written.
    Quellin::Global::GLOBAL::iNotation = Utils::NOTATION_LETTERS;
    EXPECT_EQ(Utils::formatNumberBI(Dec("12345678901")), "12.3c");
    Quellin::Global::GLOBAL::iNotation = restore;
}
