/*
 * Reads one JSON string table per culture and answers text lookups from two maps: strings_ for the
 * current language and english_ as the fallback. ChangeLanguage loads a table into a local Loaded,
 * replaces the maps only when that worked, and then calls the listeners. Find is the shared lookup
 * under Text and RefreshTexts, and records each key it could not resolve. Before a language is
 * chosen, Find loads English by itself on first use.
 */
#include "engine/text/LanguageManager.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "engine/files/Assets.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr std::string_view kEnglish = "en";
constexpr const char* kFolder = "strings";
}  // namespace

LanguageManager& LanguageManager::Instance() {
    static LanguageManager manager;
    return manager;
}

const std::vector<std::string>& LanguageManager::SupportedLanguages() {
    if (!scanned_) {
        // Set before the scan, so a missing folder gives an empty list and is not scanned again
        // until Reset.
        scanned_ = true;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(Assets::Find(kFolder), ec))
            if (entry.path().extension() == ".json") supported_.push_back(entry.path().stem().string());
        std::sort(supported_.begin(), supported_.end());
    }
    return supported_;
}

bool LanguageManager::IsLanguageSupported(std::string_view culture) {
    const auto& s = SupportedLanguages();
    return std::find(s.begin(), s.end(), culture) != s.end();
}

bool LanguageManager::Load(std::string_view culture, Loaded& out) const {
    const std::filesystem::path path =
        Assets::Find(std::string(kFolder) + "/" + std::string(culture) + ".json");
    std::ifstream in(path);
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!in || j.is_discarded() || !j.is_object()) {
        core::Log::Error("string table " + path.string() + " cannot be read; its texts are left out");
        return false;
    }
    out.font = j.value("font", std::string("Default"));
    if (auto s = j.find("strings"); s != j.end() && s->is_object())
        for (auto it = s->begin(); it != s->end(); ++it)
            if (it->is_string()) out.strings.emplace(it.key(), it->get<std::string>());
    return true;
}

bool LanguageManager::ChangeLanguage(std::string_view culture) {
    if (!IsLanguageSupported(culture)) return false;
    Loaded loaded;
    if (!Load(culture, loaded)) return false;
    // english_ stays empty after a failed load, so the next change to another language tries
    // again.
    if (english_.empty() && culture != kEnglish) {
        Loaded en;
        if (Load(kEnglish, en)) english_ = std::move(en.strings);
    }
    current_ = std::string(culture);
    font_ = loaded.font;
    strings_ = std::move(loaded.strings);
    if (culture == kEnglish) english_ = strings_;
    // A copy: a listener may unsubscribe itself.
    const auto listeners = listeners_;
    // A listener removed by an earlier one in this loop is still called this once.
    for (const auto& [id, listener] : listeners) listener();
    return true;
}

bool LanguageManager::HasText(std::string_view key) const {
    return strings_.find(key) != strings_.end();
}

// The pointer leads into strings_ or english_, so it must not be kept across ChangeLanguage or
// Reset. A missing key is logged once over all languages, since reportedMissing_ outlives a
// change.
const std::string* LanguageManager::Find(std::string_view key) {
    // Before a language is chosen (tools, tests without the localization manager) texts are English.
    if (current_.empty() && !triedEnglish_) {
        triedEnglish_ = true;
        Loaded en;
        if (IsLanguageSupported(kEnglish) && Load(kEnglish, en)) english_ = std::move(en.strings);
    }
    if (auto it = strings_.find(key); it != strings_.end()) return &it->second;
    if (auto it = english_.find(key); it != english_.end()) return &it->second;
    if (reportedMissing_.find(key) == reportedMissing_.end()) {
        reportedMissing_.emplace(key);
        core::Log::Warn("string table: no text for key \"" + std::string(key) + "\"" +
                        (current_.empty() ? "" : " in " + current_));
    }
    return nullptr;
}

const std::string& LanguageManager::Text(std::string_view key) {
    if (const std::string* text = Find(key)) return *text;
    // Find returns null only with the key in reportedMissing_, so this lookup always has a result.
    return *reportedMissing_.find(key);  // the key itself
}

void LanguageManager::RefreshTexts(Node& root) {
    // A text whose key no table has keeps the template's own words.
    if (root.text && !root.text->key.empty() && !current_.empty())
        if (const std::string* text = Find(root.text->key)) root.text->value = *text;
    for (const auto& child : root.children()) RefreshTexts(*child);
}

int LanguageManager::Subscribe(Listener listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void LanguageManager::Unsubscribe(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

// Drops the subscribers as well and starts ids again at 1, so ids from before must not be used
// afterwards.
void LanguageManager::Reset() {
    *this = LanguageManager();
}

}  // namespace engine
