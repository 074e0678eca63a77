/*
 * Feeds UTF-8 strings to DetectScript and checks the script it picks: Hangul wins over the Latin
 * text beside it, Kana wins over Han, and text without letters, or with none at all, falls back to
 * Latin.
 */
#include "engine/render/TextScript.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct ScriptCase {
    const char* text;
    TextScript script;
};

TEST(TextScript, PicksTheFaceFamilyEachLanguageNeeds) {
    const ScriptCase cases[] = {
        {"Hello, trainer!", TextScript::Latin},
        {"Größe über alles", TextScript::Latin},
        {"Привет, тренер!", TextScript::Latin},  // Cyrillic is in the Latin face (DejaVu Sans)
        {"안녕하세요", TextScript::Hangul},
        {"Lv. 12 근육", TextScript::Hangul},
        {"こんにちは", TextScript::Kana},
        {"トレーニング", TextScript::Kana},
        {"漢字", TextScript::Han},
        {"今日もトレーニング", TextScript::Kana},  // Kanji with Kana is Japanese
        {"", TextScript::Latin},
        {"1.2b / 3,400", TextScript::Latin},
    };
    for (const ScriptCase& c : cases) EXPECT_EQ(DetectScript(c.text), c.script) << c.text;
}

TEST(TextScript, MalformedUtf8DoesNotReadPastTheEnd) {
    // 0xE3 opens a three-byte sequence, but only two bytes are there. The array has no closing
    // zero, so the length passed below is the only sign of where to stop.
    const char broken[] = {'A', static_cast<char>(0xE3), static_cast<char>(0x81)};  // cut-off Kana
    EXPECT_EQ(DetectScript(std::string_view(broken, sizeof broken)), TextScript::Latin);
    const char lone[] = {static_cast<char>(0xFF), 'x'};
    EXPECT_EQ(DetectScript(std::string_view(lone, sizeof lone)), TextScript::Latin);
}

}  // namespace
}  // namespace engine
