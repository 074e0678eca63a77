// Which language the desktop is set to, from the locale variables in the C library's order, and which
// --lang values name a display language.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "services/locale/SystemLanguage.h"

namespace {

using Quellin::Manager::SystemLanguage;

// A variable left out of vars counts as not set; language is the name expected for that set.
struct EnvCase {
    std::map<std::string, std::string> vars;
    std::string language;
};

class LocaleVariables : public testing::TestWithParam<EnvCase> {};

TEST_P(LocaleVariables, TheFirstSetOneNamesTheLanguage) {
    const auto& vars = GetParam().vars;
    // The lookup is passed in, so the process's own environment plays no part. An unset variable
    // and one set to nothing both come back as an empty string.
    const std::string got = SystemLanguage::FromEnvironment([&](const char* name) {
        auto it = vars.find(name);
        return it == vars.end() ? std::string() : it->second;
    });
    EXPECT_EQ(got, GetParam().language);
}

// The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG, and an empty value passes the choice on. In
// the second case LANGUAGE is empty, so ko_KR.UTF-8 from LC_ALL gives Korean although LANG says
// ja_JP. Encoding and @ suffixes do not matter. C, POSIX or nothing set give English, while an
// unrecognised code such as xx gives Unknown.
INSTANTIATE_TEST_SUITE_P(
    Order, LocaleVariables,
    testing::Values(
        EnvCase{
            {{"LANGUAGE", "fr:en"}, {"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "ja_JP"}},
            "French"},
        EnvCase{{{"LANGUAGE", ""}, {"LC_ALL", "ko_KR.UTF-8"}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "ja_JP"}},
                "Korean"},
        EnvCase{{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, "Russian"},
        EnvCase{{{"LANG", "de_AT@euro"}}, "German"},
        EnvCase{{{"LANGUAGE", ":pt_BR"}, {"LANG", "es_ES.UTF-8"}}, "Spanish"},  // an empty first entry
        EnvCase{{{"LANG", "ar_SA.UTF-8"}}, "Arabic"}, EnvCase{{{"LANG", "C.UTF-8"}}, "English"},
        EnvCase{{{"LC_ALL", "POSIX"}, {"LANG", "ko_KR"}}, "English"}, EnvCase{{{"LANG", "xx_YY"}}, "Unknown"},
        EnvCase{{}, "English"}));

TEST(LanguageChoice, CodesNamesAndCulturesOfTheDisplayLanguages) {
    const std::map<std::string, std::string> accepted = {
        {"ko", "Korean"},     {"RU", "Russian"},    {"ja", "Japanese"},      {"en", "English"},
        {"German", "German"}, {"pt", "Portuguese"}, {"pt-PT", "Portuguese"}, {"arabic", "Arabic"},
        {"es-ES", "Spanish"}, {"ko-KR", "Korean"},
    };
    for (const auto& [value, name] : accepted) EXPECT_EQ(SystemLanguage::ParseChoice(value), name) << value;
    // French can be read from the environment but is refused as a choice. Also refused are a
    // partial code, trailing characters, and an underscore where a culture needs a hyphen.
    for (const char* refused : {"fr", "French", "", "k", "korean!", "pt_BR"})
        EXPECT_FALSE(SystemLanguage::ParseChoice(refused)) << refused;
    EXPECT_NE(SystemLanguage::Choices().find("ar (Arabic)"), std::string::npos);
}

TEST(LanguageChoice, CultureCodesWithEnglishForTheRest) {
    const std::map<std::string, std::string> codes = {
        {"Korean", "ko-KR"}, {"Russian", "ru"},       {"Japanese", "ja"},  {"English", "en"},
        {"German", "de"},    {"Portuguese", "pt-PT"}, {"Arabic", "ar-SA"}, {"Spanish", "es-ES"},
        {"French", "en"},    {"Unknown", "en"},
    };
    for (const auto& [name, code] : codes) EXPECT_EQ(SystemLanguage::CultureCodeFor(name), code) << name;
    // CultureCodeFor returns "en" both for English and for names without a code, so HasCultureCode
    // is what tells the two apart.
    EXPECT_FALSE(SystemLanguage::HasCultureCode("French"));
    EXPECT_TRUE(SystemLanguage::HasCultureCode("Arabic"));
}

}  // namespace
