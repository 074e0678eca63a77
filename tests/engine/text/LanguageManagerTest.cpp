// The string tables: a label may look its text up every frame, so a lookup touches no heap, whether the
// language has the key, only English has it, or no table has it (after the one log line that says so).
#include <gtest/gtest.h>

#include <string>

#include "engine/text/LanguageManager.h"
#include "support/AllocationCounter.h"

namespace {

TEST(LanguageManager, LookupsAllocateNothingWhateverTableAnswers) {
    auto& m = engine::LanguageManager::Instance();
    m.Reset();
    ASSERT_EQ(m.SupportedLanguages().size(), 8u);
    ASSERT_TRUE(m.ChangeLanguage("ar-SA"));
    EXPECT_EQ(m.Text("tab_shop"), "المتجر");
    // Keys longer than a string keeps inside itself, so that a copy of one would show.
    const char* keys[] = {"tab_shop", "skill_desc_protein", "event_newyear_line",
                          "no_such_key_of_some_length"};
    for (const char* key : keys) m.Text(key);  // the missing key is reported here, once
    const long before = testsupport::HeapAllocations();
    size_t total = 0;
    for (int frame = 0; frame < 1000; ++frame)
        for (const char* key : keys) total += m.Text(key).size();
    EXPECT_EQ(testsupport::HeapAllocations(), before);
    EXPECT_GT(total, 0u);
    EXPECT_EQ(m.Text("no_such_key_of_some_length"), "no_such_key_of_some_length");
    m.Reset();
}

TEST(LanguageManager, ALanguageWithoutATableIsRefusedAndTheShownOneStays) {
    auto& m = engine::LanguageManager::Instance();
    m.Reset();
    ASSERT_TRUE(m.ChangeLanguage("de"));
    int told = 0;
    const int id = m.Subscribe([&told] { ++told; });
    EXPECT_FALSE(m.ChangeLanguage("fr"));
    EXPECT_EQ(m.CurrentLanguage(), "de");
    EXPECT_EQ(m.Text("tab_home"), "Zuhause");
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(m.ChangeLanguage("ja"));
    EXPECT_EQ(told, 1);
    m.Unsubscribe(id);
    m.Reset();
}

}  // namespace
