// The per-language text tables: every row present, valid UTF-8, in its own script, and the English
// rows exactly as written (typographic apostrophes included).
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/DEFINE.h"

namespace {
using Quellin::Global::DEFINE;
using Texts = std::span<const std::string_view>;

// Code points of a UTF-8 text; nothing when it is not well-formed.
std::optional<std::vector<char32_t>> Decode(std::string_view text) {
    // An empty text gives an empty list, not nullopt, so a missing row has to be checked for
    // separately.
    std::vector<char32_t> out;
    // The header has no increment because the step depends on the character: one byte for the lead
    // plus its continuation bytes, added at the end of the body.
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte tell how many bytes follow: 0xE2 shifted right by 4 is
        // 0xE, so two. A continuation byte in the lead position matches no pattern and gives -1.
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        // The last byte of the sequence must lie inside the text, or the loop below would read
        // past the end. For "\xE2\x80" that is 0 + 2 >= 2, so it is refused. A single-byte
        // character gets one more in the limit and passes.
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0))
            return std::nullopt;
        // Strips the length marker from the lead byte. Two following bytes leave the mask 0x0F, so
        // 0xE2 contributes 2.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) return std::nullopt;
            // Each continuation byte adds six bits. For E2 80 99 the value goes from 2 to 0x80 and
            // then to 0x2019, the typographic apostrophe.
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// One code point within the inclusive range is enough, so a row may mix in Latin letters or
// digits. Malformed text counts as having none.
bool HasCodePointIn(std::string_view text, char32_t lo, char32_t hi) {
    const auto cps = Decode(text);
    if (!cps) return false;
    for (char32_t cp : *cps)
        if (cp >= lo && cp <= hi) return true;
    return false;
}
bool IsHangul(std::string_view t) {
    return HasCodePointIn(t, 0xAC00, 0xD7A3);
}
// Either kana or an ideograph will do, so a short name written without kana still passes.
bool IsJapanese(std::string_view t) {
    return HasCodePointIn(t, 0x3040, 0x30FF) || HasCodePointIn(t, 0x4E00, 0x9FFF);
}
bool IsCyrillic(std::string_view t) {
    return HasCodePointIn(t, 0x0400, 0x04FF);
}

// The span doesn't own its rows; it points into the arrays of DEFINE and fits tables of different
// lengths.
struct Table {
    const char* name;
    Texts rows;
    size_t expectedRows;
};

// The one list that the row-count and UTF-8 tests go through, so a new text table is covered by
// them once it is added here. TALK_TEXT has 16 rows while its translations have 17, so a row
// number valid in one language may be out of range in another.
std::vector<Table> AllTables() {
    return {
        {"JOB_NAME", DEFINE::JOB_NAME, 20},
        {"JOB_NAME_EN", DEFINE::JOB_NAME_EN, 20},
        {"JOB_NAME_DE", DEFINE::JOB_NAME_DE, 20},
        {"JOB_NAME_JP", DEFINE::JOB_NAME_JP, 20},
        {"JOB_NAME_RU", DEFINE::JOB_NAME_RU, 20},
        {"JOB_DISCRIPTION", DEFINE::JOB_DISCRIPTION, 20},
        {"JOB_DISCRIPTION_EN", DEFINE::JOB_DISCRIPTION_EN, 20},
        {"JOB_DISCRIPTION_DE", DEFINE::JOB_DISCRIPTION_DE, 20},
        {"JOB_DISCRIPTION_JP", DEFINE::JOB_DISCRIPTION_JP, 20},
        {"JOB_DISCRIPTION_RU", DEFINE::JOB_DISCRIPTION_RU, 20},
        {"TALK_TEXT", DEFINE::TALK_TEXT, 16},
        {"TALK_TEXT_EN", DEFINE::TALK_TEXT_EN, 17},
        {"TALK_TEXT_DE", DEFINE::TALK_TEXT_DE, 17},
        {"TALK_TEXT_JP", DEFINE::TALK_TEXT_JP, 17},
        {"TALK_TEXT_RU", DEFINE::TALK_TEXT_RU, 17},
        {"TALK_TEXT_FEVER", DEFINE::TALK_TEXT_FEVER, 5},
        {"TALK_TEXT_FEVER_EN", DEFINE::TALK_TEXT_FEVER_EN, 5},
        {"TALK_TEXT_FEVER_DE", DEFINE::TALK_TEXT_FEVER_DE, 5},
        {"TALK_TEXT_FEVER_JP", DEFINE::TALK_TEXT_FEVER_JP, 5},
        {"TALK_TEXT_FEVER_RU", DEFINE::TALK_TEXT_FEVER_RU, 5},
    };
}

TEST(DefineTexts, EveryTableHasItsRowCountAndNoRowIsMissingOrRepeated) {
    for (const Table& t : AllTables()) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.rows.size(), t.expectedRows);
        // A row left out of an initializer shows up as an empty entry at the end.
        for (size_t i = 0; i < t.rows.size(); ++i) EXPECT_FALSE(t.rows[i].empty()) << "row " << i;
        // Views compare by content, so the same text entered in two rows collapses into one and
        // the sizes differ.
        const std::set<std::string_view> distinct(t.rows.begin(), t.rows.end());
        EXPECT_EQ(distinct.size(), t.rows.size());
    }
}

TEST(DefineTexts, EveryRowIsWellFormedUtf8) {
    for (const Table& t : AllTables()) {
        SCOPED_TRACE(t.name);
        for (std::string_view row : t.rows) EXPECT_TRUE(Decode(row).has_value()) << row;
    }
    EXPECT_FALSE(Decode("\xE2\x80").has_value());  // the checker itself rejects a cut sequence
}

TEST(DefineTexts, TranslatedTablesAreWrittenInTheirOwnScript) {
    // Pairs a table with the check for its script. German has no script of its own to look for,
    // and the Russian fever shouts are left out because they are the same Latin text as the
    // English ones.
    const std::pair<Texts, bool (*)(std::string_view)> cases[] = {
        {DEFINE::JOB_NAME, IsHangul},       {DEFINE::JOB_DISCRIPTION, IsHangul},
        {DEFINE::TALK_TEXT, IsHangul},      {DEFINE::TALK_TEXT_FEVER, IsHangul},
        {DEFINE::JOB_NAME_JP, IsJapanese},  {DEFINE::JOB_DISCRIPTION_JP, IsJapanese},
        {DEFINE::TALK_TEXT_JP, IsJapanese}, {DEFINE::TALK_TEXT_FEVER_JP, IsJapanese},
        {DEFINE::JOB_NAME_RU, IsCyrillic},  {DEFINE::JOB_DISCRIPTION_RU, IsCyrillic},
        {DEFINE::TALK_TEXT_RU, IsCyrillic},
    };
    for (const auto& [rows, inScript] : cases)
        for (std::string_view row : rows) EXPECT_TRUE(inScript(row)) << row;
}

TEST(DefineTexts, GermanIsTranslatedNotCopied) {
    int same = 0;
    for (size_t i = 0; i < DEFINE::kJobCount; ++i)
        same += DEFINE::JOB_DISCRIPTION_DE[i] == DEFINE::JOB_DISCRIPTION_EN[i];
    for (size_t i = 0; i < 17; ++i) same += DEFINE::TALK_TEXT_DE[i] == DEFINE::TALK_TEXT_EN[i];
    EXPECT_EQ(same, 0);
}

TEST(DefineTexts, EnglishRowsStandAsWritten) {
    EXPECT_EQ(DEFINE::JOB_NAME_EN[0], "Muscle Nerd");
    EXPECT_EQ(DEFINE::JOB_NAME_EN[12], "Human Washing Machine");
    EXPECT_EQ(DEFINE::JOB_NAME_EN[19], "World\u2019s Greatest Organism");
    EXPECT_EQ(DEFINE::JOB_DISCRIPTION_EN[2], "We apologize for the delay. Dropping a deuce.");
    EXPECT_EQ(DEFINE::JOB_DISCRIPTION_EN[9], "The secret recipe? It\u2019s all in the triceps.");
    EXPECT_EQ(DEFINE::JOB_DISCRIPTION_EN[19], "You haven\u2019t seen nothing yet!");
    EXPECT_EQ(DEFINE::TALK_TEXT_EN[0], "I\u2019m kind of a big deal.");
    // The line break, with the space before it, is part of the stored text and has to match
    // exactly.
    EXPECT_EQ(DEFINE::TALK_TEXT_EN[3], "Exhale as your press \nthe barbell away!");
    EXPECT_EQ(DEFINE::TALK_TEXT_EN[12], "Gym mirrors: For posture \nchecking, not selfies.");
    EXPECT_EQ(DEFINE::TALK_TEXT_EN[16], "Receive 1.3 times more \nenergy during fever time!");
    // Wrapping the tables as Texts gives the list one element type, since arrays of 20 and 17 rows
    // are different types. The loop then requires that these rows hold no straight apostrophe.
    for (const Texts rows :
         {Texts(DEFINE::JOB_NAME_EN), Texts(DEFINE::JOB_DISCRIPTION_EN), Texts(DEFINE::TALK_TEXT_EN)})
        for (std::string_view row : rows) EXPECT_EQ(row.find('\''), std::string_view::npos) << row;
}

TEST(DefineTexts, EnglishGermanAndRussianShareTheFeverShoutsKoreanAndJapaneseHaveTheirOwn) {
    const DEFINE::FeverTexts shouts{"ohhma", "eeeyouch", "harumph", "ugghh", "aaugh"};
    EXPECT_EQ(DEFINE::TALK_TEXT_FEVER_EN, shouts);
    EXPECT_EQ(DEFINE::TALK_TEXT_FEVER_DE, shouts);
    EXPECT_EQ(DEFINE::TALK_TEXT_FEVER_RU, shouts);
    // Passes as soon as one row differs, so it shows the tables aren't the same without requiring
    // five different shouts.
    EXPECT_NE(DEFINE::TALK_TEXT_FEVER, shouts);
    EXPECT_NE(DEFINE::TALK_TEXT_FEVER_JP, shouts);
}

}  // namespace
