// Line breaking: trailing spaces take no width, Japanese and Chinese follow kinsoku. The table runs
// with every character 10 px wide; the font manager cases with the real faces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextScript.h"
#include "platform/render/OffscreenRenderer.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Ten pixels a code point, whatever the script.
int TenPerChar(std::string_view s) {
    int n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n * 10;
}

struct WrapCase {
    const char* name;
    const char* text;
    int width;
    Lines lines;
};

TEST(TextWrap, BreaksLinesAtSpacesAndBetweenCjkCharactersWithKinsoku) {
    const WrapCase cases[] = {
        // The playtest fault: "ab, " fills the width exactly, the forced break must not add a line.
        {"space before break fills width", "ab, \ncd", 40, {"ab,", "cd"}},
        {"trailing spaces before break", "a   \nb", 0, {"a", "b"}},
        {"line fills width without its space", "aaa bbb ccc", 70, {"aaa bbb", "ccc"}},
        {"spaces at a wrap are dropped", "aaa   bbb", 40, {"aaa", "bbb"}},
        {"no empty line after a last wrap", "aaa bbb   ", 30, {"aaa", "bbb"}},
        {"word wider than a line", "abcdefgh", 30, {"abc", "def", "gh"}},
        {"leading spaces kept", "  ab", 0, {"  ab"}},
        {"indent wider than a line", "   abcd", 30, {"   a", "bcd"}},
        {"empty lines kept", "a\n\nb", 0, {"a", "", "b"}},
        {"crlf is one break", "a\r\nb\rc", 0, {"a", "b", "c"}},
        {"kana breaks anywhere", "あいうえおかきくけこさし", 50, {"あいうえお", "かきくけこ", "さし"}},
        {"no line starts with 。", "あいうえお。", 50, {"あいうえ", "お。"}},
        {"no line starts with ！ or 、",
         "あいうえお、かきくけこ！",
         50,
         {"あいうえ", "お、かきく", "けこ！"}},
        {"no line starts with ）", "あいうえ（お）", 60, {"あいうえ", "（お）"}},
        {"no line starts with 」", "漢字漢字漢」", 50, {"漢字漢字", "漢」"}},
        {"no line ends with 「", "あいうえ「おか」", 50, {"あいうえ", "「おか」"}},
        {"ascii ! after kana", "あいうえお!", 50, {"あいうえ", "お!"}},
        {"latin then kanji", "HPが足りない", 50, {"HPが足り", "ない"}},
        {"hangul breaks at spaces", "가나다 라마", 40, {"가나다", "라마"}},
        {"only closing marks still break", "。。。。。。", 30, {"。。。", "。。。"}},
    };
    for (const WrapCase& c : cases) EXPECT_EQ(WrapLines(c.text, c.width, TenPerChar), c.lines) << c.name;
}

class FontWrapTest : public testing::Test {
protected:
    FontManager& Fonts() { return canvas_.painter().Fonts(); }
    OffscreenRenderer canvas_;
};

TEST_F(FontWrapTest, LineEndingInSpaceThatFillsTheWidthGetsNoEmptyLineAfterIt) {
    const char* first = "Spiegel im Gym: für die Haltung, ";
    const GlyphRun* filled = Fonts().Run("Default", first, 30, 0, HAlign::Left, 0);
    ASSERT_NE(filled, nullptr);
    const int width = filled->w;  // with the trailing space
    const std::string text = std::string(first) + "\nnicht für Selfies.";
    EXPECT_EQ(Fonts().Lines("Default", text, 30, width),
              (Lines{"Spiegel im Gym: für die Haltung,", "nicht für Selfies."}));

    const GlyphRun* twoLines = Fonts().Run("Default", "A\nB", 30, width, HAlign::Left, 0);
    const GlyphRun* run = Fonts().Run("Default", text, 30, width, HAlign::Left, 0);
    ASSERT_NE(twoLines, nullptr);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->h, twoLines->h);
    EXPECT_LE(run->w, width);
}

TEST_F(FontWrapTest, OutlineRunBreaksWhereTheFillDoes) {
    // The outline makes the text wider; were it measured with it, a line that just fits would wrap.
    const char* text = "Bench press today";
    const GlyphRun* unwrapped = Fonts().Run("Default", text, 30, 0, HAlign::Center, 0);
    ASSERT_NE(unwrapped, nullptr);
    const int width = unwrapped->w;
    const GlyphRun* fill = Fonts().Run("Default", text, 30, width, HAlign::Center, 0);
    ASSERT_NE(fill, nullptr);
    const int fillH = fill->h;
    const GlyphRun* outline = Fonts().Run("Default", text, 30, width, HAlign::Center, 3);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->h, fillH + 2 * 3);
    EXPECT_EQ(outline->w, width + 2 * 3);
}

TEST_F(FontWrapTest, JapaneseClosingPunctuationStaysWithTheCharacterBeforeIt) {
    // Noto CJK's full-width glyphs are one em: five of them fit in 105 px at 20 px, six do not.
    EXPECT_EQ(Fonts().Lines("Default", "あいうえおかきくけこ！", 20, 105),
              (Lines{"あいうえお", "かきくけ", "こ！"}));
    EXPECT_EQ(Fonts().Lines("Default", "今日もジムへ行こう。", 20, 105), (Lines{"今日もジム", "へ行こう。"}));
    const GlyphRun* run = Fonts().Run("Default", "あいうえおかきくけこ！", 20, 105, HAlign::Center, 0);
    ASSERT_NE(run, nullptr);
    EXPECT_LE(run->w, 105);
}

}  // namespace
}  // namespace engine
