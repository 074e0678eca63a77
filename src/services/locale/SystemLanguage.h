#pragma once
// The desktop's language, spelled as the engine's language names spell it ("Korean", "French", ...):
// read from the locale variables in the order the C library gives them weight, or chosen on the command
// line. Also the culture code of the string tables that each name is shown in.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quellin::Manager {

class SystemLanguage {
public:
    // Reads a variable; empty when it is unset.
    using Getenv = std::function<std::string(const char* name)>;

    // The first set one of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES, LANG, as a language name;
    // "English" for "C", "POSIX" or nothing set, "Unknown" for a language the engine has no name for.
    static std::string FromEnvironment(const Getenv& getenv);
    static std::string FromEnvironment();  // the process's own variables

    // The name for a locale value: "ko_KR.UTF-8" -> "Korean", "pt-BR" -> "Portuguese".
    static std::string NameOfLocale(std::string_view locale);

    // A --lang value: one of the display languages' codes ("ko", "pt", "pt-PT", ...) or names
    // ("Korean", case as you like). Nothing for another value.
    static std::optional<std::string> ParseChoice(std::string_view value);
    // The accepted values, for the message that refuses another: "ko (Korean), ru (Russian), ...".
    static std::string Choices();

    // The culture code of the string tables shown for a language name; "en" for a name with none.
    static std::string_view CultureCodeFor(std::string_view name);
    // Whether CultureCodeFor gives the name a code of its own (not the fallback to English).
    static bool HasCultureCode(std::string_view name);
};

}  // namespace Quellin::Manager
