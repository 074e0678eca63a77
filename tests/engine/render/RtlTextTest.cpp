// Arabic lines in the order and joined forms they are drawn in, left to right on screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/RtlText.h"

namespace {

using engine::RtlText;

// The code points of a UTF-8 string.
std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : b & (0xFF >> (n + 1));
        for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(c);
        i += n;
    }
    return out;
}

struct ShapeCase {
    const char* logical;
    std::vector<char32_t> drawn;  // left to right
};

TEST(RtlText, ArabicLinesAreReversedJoinedAndKeepTheirNumbersAndLatinWordsInOrder) {
    const ShapeCase cases[] = {
        // مرحبا: meem initial, reh final, hah initial, beh medial, alef final; drawn from the alef.
        {"مرحبا", {0xFE8E, 0xFE92, 0xFEA3, 0xFEAE, 0xFEE3}},
        // لا: lam and alef become one ligature.
        {"لا", {0xFEFB}},
        // غبت 13: the number stays "13", on the left of the words it follows.
        {"غبت 13", {'1', '3', ' ', 0xFE96, 0xFE92, 0xFECF}},
        // x2 after the word in reading order, so on its left.
        {"استلام x2", {'x', '2', ' ', 0xFEE1, 0xFEFC, 0xFE98, 0xFEB3, 0xFE8D}},
    };
    for (const ShapeCase& c : cases)
        EXPECT_EQ(CodePoints(RtlText::ShapeLine(c.logical)), c.drawn) << c.logical;
}

TEST(RtlText, FindsRightToLeftLettersOnly) {
    EXPECT_TRUE(RtlText::HasRightToLeft("Shop المتجر"));
    EXPECT_TRUE(RtlText::HasRightToLeft("שלום"));
    for (const char* ltr : {"", "Shop", "Магазин", "상점", "ショップ", "Música", "x2 · 1–5"})
        EXPECT_FALSE(RtlText::HasRightToLeft(ltr)) << ltr;
}

TEST(RtlText, TashkeelIsKeptOrLeftOutAndDigitsBecomeEasternArabicWhenAsked) {
    const std::string withMarks = "مَرْحَبًا 25";
    EXPECT_EQ(RtlText::Prepare(withMarks, true, false), withMarks);
    EXPECT_EQ(RtlText::Prepare(withMarks, false, false), "مرحبا 25");
    EXPECT_EQ(RtlText::Prepare(withMarks, false, true), "مرحبا ٢٥");
    // A kept mark is drawn after its letter, not moved to the far side of the word.
    const auto drawn = CodePoints(RtlText::ShapeLine("بَ"));
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], 0xFE8F);  // beh, isolated
    EXPECT_EQ(drawn[1], 0x064E);  // fatha
}

}  // namespace
