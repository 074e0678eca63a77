/*
 * Copies one named object out of a JSON file at Load and answers lookups from that copy, with the
 * environment taking precedence. The file is not read again after Load.
 */
#include "engine/files/SettingsSection.h"

#include <cstdlib>

#include "core/log/Log.h"
#include "engine/files/Assets.h"
#include "engine/files/Files.h"

namespace engine {

SettingsSection SettingsSection::Load(const std::filesystem::path& file, std::string_view section,
                                      std::string_view reader) {
    // The values start as an empty object, so Get also works on the result of a failed load.
    SettingsSection s;
    const auto text = Files::ReadText(file);
    if (!text) {
        core::Log::Error(std::string(reader) + ": cannot read " + file.string());
        return s;
    }
    const auto root = nlohmann::json::parse(*text, nullptr, false);
    const std::string key(section);
    // The order of the tests matters: indexing a const json with a missing key is undefined, so
    // contains comes first.
    if (root.is_object() && root.contains(key) && root[key].is_object())
        s.values_ = root[key];
    else
        core::Log::Error(std::string(reader) + ": no \"" + key + "\" object in " + file.string());
    return s;
}

std::filesystem::path SettingsSection::DefaultFile() {
    return Assets::Find("config/settings.json");
}

std::string SettingsSection::Get(std::string_view key, const char* env) const {
    // The environment is read at each call, so a variable set after Load still counts.
    if (const char* value = std::getenv(env); value && *value) return value;
    // A value of another type, such as the number 5, is treated as missing.
    if (const auto it = values_.find(key); it != values_.end() && it->is_string())
        return it->get<std::string>();
    return {};
}

}  // namespace engine
