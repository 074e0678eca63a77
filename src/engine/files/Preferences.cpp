/*
 * Keeps integers in a map that mirrors one JSON file. The constructor loads the file, the getters
 * read the map alone, and each change updates the map and then rewrites the whole file through
 * Save.
 */
#include "engine/files/Preferences.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>

#include "core/log/Log.h"
#include "engine/files/DataDir.h"
#include "engine/files/Files.h"

namespace engine {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

Preferences& Preferences::Default() {
    static std::unique_ptr<Preferences> prefs;
    std::filesystem::path file = DataDir::File("prefs.json");
    // Replacing the object destroys the earlier one, so a reference from Default must not be held
    // across a change of data directory.
    if (!prefs || prefs->file_ != file) prefs = std::make_unique<Preferences>(file);
    return *prefs;
}

void Preferences::Load() {
    values_.clear();
    auto text = Files::ReadText(file_);
    if (!text) return;
    // With exceptions off, broken text gives a discarded value; it fails the is_object test just
    // as a valid array such as [1] does.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        core::Log::Warn("preferences " + file_.string() + " unreadable; kept as .bad, starting empty");
        std::error_code ec;
        std::filesystem::path bad = file_;
        bad += ".bad";
        // The file is moved away before a later Save can write over it.
        std::filesystem::rename(file_, bad, ec);
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        // A value such as 1.5 or "3" is left out of the map, so the next Save drops its key from
        // the file.
        if (it.value().is_number_integer()) {
            values_[it.key()] = it.value().get<int>();
        } else {
            core::Log::Warn("preferences: key " + it.key() + " is not an integer; ignored");
        }
    }
}

void Preferences::Save() const {
    // Starting from an object makes an empty map save as {}; a default json value would be null,
    // which Load rejects.
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : values_) j[k] = v;
    Files::WriteText(file_, j.dump(2));
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void Preferences::SetInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
    Save();
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    Save();
}

void Preferences::DeleteAll() {
    values_.clear();
    Save();
}

}  // namespace engine
