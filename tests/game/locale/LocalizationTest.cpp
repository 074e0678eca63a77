// The language a desktop gets: the localization manager reads the locale variables, publishes the
// language's name for the game's own tables, and shows the string tables of its culture. Languages the
// game's tables do not know (French, Arabic, Portuguese, Spanish) get the English ones there.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "engine/scene/Node.h"
#include "engine/text/LanguageManager.h"
#include "game/popup/AchiveObj.h"
#include "game/ui/UiMgr.h"
#include "services/locale/FixUITextCS.h"
#include "services/locale/LocalizationMgr.h"
#include "services/locale/StringExtensions.h"
#include "support/ScopedEnv.h"

namespace {

using Prj::UI::UiMgr;
using Quellin::Global::GLOBAL;
using Quellin::Manager::LocalizationMgr;
using Quellin::Manager::StringExtensions;

// A desktop set to `locale` (in LANG, the last the C library looks at), with the manager started and a
// label keyed to the bottom bar's "Shop".
struct Desktop {
    explicit Desktop(const char* locale, const char* preset = "")
        : language("LANGUAGE", ""), all("LC_ALL", ""), messages("LC_MESSAGES", ""), lang("LANG", locale) {
        GLOBAL::ResetForTests();
        GLOBAL::sLocale = preset;
        engine::HarnessOptions o;
        o.scene = "";
        h = std::make_unique<engine::SceneHarness>(o);
        label = h->engine().CreateNode("Label");
        label->text = engine::Text{};
        label->text->value = "Shop";
        label->text->key = "tab_shop";
        h->engine().CreateNode("Localization")->AddBehaviour<LocalizationMgr>();
        h->StepFrames(1);
    }
    ~Desktop() {
        h.reset();
        GLOBAL::ResetForTests();
    }
    testsupport::ScopedEnv language, all, messages, lang;
    std::unique_ptr<engine::SceneHarness> h;
    engine::Node* label = nullptr;
};

struct LanguageCase {
    const char* locale;
    const char* published;  // GLOBAL::sLocale
    const char* culture;    // of the string tables shown
    const char* shop;       // the keyed label
    const char* tables;     // the game's own table the language gets
};

class DesktopLanguage : public testing::TestWithParam<LanguageCase> {};

TEST_P(DesktopLanguage, PublishesTheNameShowsItsTablesAndPicksTheGamesTable) {
    const LanguageCase& c = GetParam();
    Desktop d(c.locale);
    EXPECT_EQ(GLOBAL::sLocale, c.published);
    EXPECT_EQ(engine::LanguageManager::Instance().CurrentLanguage(), c.culture);
    EXPECT_EQ(d.label->text->value, c.shop);
    EXPECT_EQ(StringExtensions::Localize("tab_shop"), c.shop);
    EXPECT_EQ(UiMgr::TalkLines(GLOBAL::sLocale, false).data(), UiMgr::TalkLines(c.tables, false).data());
    EXPECT_EQ(Prj::Popup::AchiveObj::CompletedWord(GLOBAL::sLocale),
              Prj::Popup::AchiveObj::CompletedWord(c.tables));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, DesktopLanguage,
    testing::Values(LanguageCase{"fr_FR.UTF-8", "French", "en", "Shop", "English"},
                    LanguageCase{"ar_SA.UTF-8", "Arabic", "ar-SA", "المتجر", "English"},
                    LanguageCase{"pt_PT.UTF-8", "Portuguese", "pt-PT", "Loja", "English"},
                    LanguageCase{"es_ES.UTF-8", "Spanish", "es-ES", "Tienda", "English"},
                    LanguageCase{"ko_KR.UTF-8", "Korean", "ko-KR", "상점", "Korean"},
                    LanguageCase{"ru_RU.UTF-8", "Russian", "ru", "Магазин", "Russian"},
                    LanguageCase{"ja_JP.UTF-8", "Japanese", "ja", "ショップ", "Japanese"},
                    LanguageCase{"de_DE.UTF-8", "German", "de", "Shop", "German"}));

TEST(DesktopLanguage, ALanguageChosenForTheRunIsKeptOverTheDesktops) {
    Desktop d("ko_KR.UTF-8", "German");
    EXPECT_EQ(GLOBAL::sLocale, "German");
    EXPECT_EQ(engine::LanguageManager::Instance().CurrentLanguage(), "de");
}

TEST(DesktopLanguage, ChangingTheLanguageRefillsKeyedTextsAndNewTemplates) {
    Desktop d("en_GB.UTF-8");
    ASSERT_EQ(d.label->text->value, "Shop");
    ASSERT_TRUE(engine::LanguageManager::Instance().ChangeLanguage("es-ES"));
    EXPECT_EQ(d.label->text->value, "Tienda");
    // A template built later (templates are adopted into the scene) comes in the language shown.
    auto built = std::make_unique<engine::Node>("Built");
    built->text = engine::Text{};
    built->text->value = "Home";
    built->text->key = "tab_home";
    engine::Node* adopted = d.h->engine().Adopt(std::move(built), nullptr);
    EXPECT_EQ(adopted->text->value, "Casa");
}

TEST(DesktopLanguage, AKeyNoTableHasKeepsTheTemplatesWordsAndLookupsShowTheKey) {
    Desktop d("ru_RU.UTF-8");
    d.label->text->key = "no_such_key";
    d.label->text->value = "Own words";
    engine::LanguageManager::Instance().RefreshTexts(*d.label);
    EXPECT_EQ(d.label->text->value, "Own words");
    EXPECT_EQ(StringExtensions::Localize("no_such_key"), "no_such_key");
}

TEST(DesktopLanguage, AFixedArabicLabelTakesItsTextWithTheMarksAndNumeralsAskedFor) {
    Desktop d("ar_SA.UTF-8");
    struct Case {
        bool tashkeel, hindu;
        const char* shown;
    };
    for (const Case c : {Case{true, true, "مَرْحَبًا ٣"}, Case{false, false, "مرحبا 3"}}) {
        engine::Node* n = d.h->engine().CreateNode("Fixed");
        n->text = engine::Text{};
        auto* fix = n->AddBehaviour<Quellin::Manager::FixUITextCS>();
        fix->text = "مَرْحَبًا 3";
        fix->tashkeel = c.tashkeel;
        fix->hinduNumbers = c.hindu;
        d.h->StepFrames(1);
        EXPECT_EQ(n->text->value, c.shown);
    }
}

}  // namespace
