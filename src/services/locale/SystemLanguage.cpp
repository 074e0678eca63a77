/*
 * Turns a locale value or a typed choice into a language name, and a name into the culture code of
 * the string tables. FromEnvironment settles on one variable and gives it to NameOfLocale, which
 * searches the display table and then the table of other languages. ParseChoice, Choices and the
 * culture lookups use the display table alone, so a desktop can be named French although French
 * cannot be chosen. The tables are constant and nothing is remembered between calls.
 */
#include "services/locale/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace Quellin::Manager {

namespace {

// A row serves detection, choice, listing and culture lookup at once. Keep code in lower case: it
// is compared as it stands with lower-cased input.
struct DisplayLanguage {
    std::string_view code;  // ISO 639-1, as --lang takes it
    std::string_view name;  // as GLOBAL::sLocale spells it
    std::string_view culture;
};

// The languages the string tables are written in.
constexpr std::array<DisplayLanguage, 8> kDisplay{{
    {"ko", "Korean", "ko-KR"},
    {"ru", "Russian", "ru"},
    {"ja", "Japanese", "ja"},
    {"en", "English", "en"},
    {"de", "German", "de"},
    {"pt", "Portuguese", "pt-PT"},
    {"ar", "Arabic", "ar-SA"},
    {"es", "Spanish", "es-ES"},
}};

// Other languages a desktop may be set to, by the engine's names, so the log says which one it was.
constexpr std::array<std::pair<std::string_view, std::string_view>, 30> kOther{{
    {"af", "Afrikaans"}, {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
    {"cs", "Czech"},     {"da", "Danish"},     {"el", "Greek"},      {"et", "Estonian"},
    {"eu", "Basque"},    {"fi", "Finnish"},    {"fo", "Faroese"},    {"fr", "French"},
    {"he", "Hebrew"},    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"},   {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"nb", "Norwegian"},
    {"nl", "Dutch"},     {"no", "Norwegian"},  {"pl", "Polish"},     {"ro", "Romanian"},
    {"sk", "Slovak"},    {"sl", "Slovenian"},  {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},   {"uk", "Ukrainian"},
}};

// The lambda takes unsigned char because tolower is undefined for the negative values a plain char
// can hold.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

// The text before the first separator decides: "de_AT.UTF-8" is cut to "de" and gives German.
// Without a separator the whole value is compared.
std::string SystemLanguage::NameOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], or a BCP 47 tag with '-'.
    const std::string lang = Lower(locale.substr(0, locale.find_first_of("_-.@")));
    // "C.UTF-8" is already cut to "c" here, and a value that begins with a separator has become
    // empty.
    if (lang.empty() || lang == "c" || lang == "posix") return "English";
    for (const DisplayLanguage& d : kDisplay)
        if (d.code == lang) return std::string(d.name);
    for (const auto& [code, name] : kOther)
        if (code == lang) return std::string(name);
    if (lang == "zh") return "Chinese";
    if (lang == "vi") return "Vietnamese";
    return "Unknown";
}

// The first variable with a value decides, even when its language turns out to be "Unknown"; later
// ones are not tried then.
std::string SystemLanguage::FromEnvironment(const Getenv& getenv) {
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = getenv(var);
        // Without a colon, find gives npos and the value stays whole. A list that begins with a
        // colon becomes empty, so the search moves on to LC_ALL.
        if (std::string_view(var) == "LANGUAGE") value = value.substr(0, value.find(':'));  // "fr:en"
        if (!value.empty()) return NameOfLocale(value);
    }
    return "English";
}

std::string SystemLanguage::FromEnvironment() {
    return FromEnvironment([](const char* name) {
        // getenv gives null for an unset variable, and a std::string must not be built from null.
        const char* v = std::getenv(name);
        return std::string(v ? v : "");
    });
}

// Compares the whole value, unlike NameOfLocale: "PT-pt" matches the culture "pt-PT", but "pt-BR"
// gives nothing.
std::optional<std::string> SystemLanguage::ParseChoice(std::string_view value) {
    const std::string v = Lower(value);
    for (const DisplayLanguage& d : kDisplay)
        if (v == d.code || v == Lower(d.name) || v == Lower(d.culture)) return std::string(d.name);
    return std::nullopt;
}

std::string SystemLanguage::Choices() {
    std::string out;
    for (const DisplayLanguage& d : kDisplay) {
        if (!out.empty()) out += ", ";
        out += std::string(d.code) + " (" + std::string(d.name) + ")";
    }
    return out;
}

// The view points into the constant table or a literal, so it stays valid after the call.
std::string_view SystemLanguage::CultureCodeFor(std::string_view name) {
    for (const DisplayLanguage& d : kDisplay)
        if (d.name == name) return d.culture;
    return "en";
}

// English has the code "en" itself, so the result of CultureCodeFor cannot tell it from the
// fallback; this search can.
bool SystemLanguage::HasCultureCode(std::string_view name) {
    return std::any_of(kDisplay.begin(), kDisplay.end(),
                       [name](const DisplayLanguage& d) { return d.name == name; });
}

}  // namespace Quellin::Manager
