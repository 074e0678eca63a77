#pragma once
// The translated texts of the scenes: one string table per culture code under assets/strings/
// ("ko-KR.json", "en.json", ...), each { "font": <font resource for its texts>, "strings": { key: text } }.
// One language is current; a lookup falls back to English, then to the key itself (a template text to
// its own words), and says once in the log which key was missing. Template texts with a "key" are filled from
// here when they are built and again when the language changes (RefreshTexts).
//
// Lookups take a string_view and allocate nothing, so labels may look their text up every frame.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

class LanguageManager {
public:
    static LanguageManager& Instance();

    // The culture codes that have a table; read from the assets folder the first time it is asked.
    const std::vector<std::string>& SupportedLanguages();
    bool IsLanguageSupported(std::string_view culture);

    // Makes `culture` current (false, and nothing changes, when it has no table) and tells the
    // subscribers.
    bool ChangeLanguage(std::string_view culture);
    const std::string& CurrentLanguage() const { return current_; }

    // The current language's text for `key` (English's, else the key, when it has none).
    const std::string& Text(std::string_view key);
    // The same, or nullptr when no table has the key (logged once per key).
    const std::string* Find(std::string_view key);
    bool HasText(std::string_view key) const;
    // The font resource the current language's texts are drawn with ("Default" when its table names none).
    const std::string& Font() const { return font_; }

    // Fills every keyed text under `root` with the current language's text.
    void RefreshTexts(Node& root);

    using Listener = std::function<void()>;
    int Subscribe(Listener listener);
    void Unsubscribe(int id);

    // Back to no language and no tables read (tests that point the assets elsewhere).
    void Reset();

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    struct Loaded {
        Table strings;
        std::string font;
    };
    bool Load(std::string_view culture, Loaded& out) const;

    bool scanned_ = false;
    bool triedEnglish_ = false;
    std::vector<std::string> supported_;
    std::string current_;
    std::string font_ = "Default";
    Table strings_;
    Table english_;
    std::set<std::string, std::less<>> reportedMissing_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
