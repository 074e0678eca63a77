#pragma once
// One object of the account and server settings file (assets/config/settings.json): the ad account,
// the store links, later the servers. Every value can be overridden by an environment variable, so a
// build or a tester can point the game elsewhere without editing the file. Values are never logged.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class SettingsSection {
public:
    // Reads the object `section` of `file`. A missing file or object logs one line prefixed by `reader`
    // ("ad settings: cannot read …") and leaves every value empty.
    static SettingsSection Load(const std::filesystem::path& file, std::string_view section,
                                std::string_view reader);
    // The settings file found among the assets.
    static std::filesystem::path DefaultFile();

    // The environment variable `env` when it is set and not empty, else the string under `key`, else "".
    std::string Get(std::string_view key, const char* env) const;

private:
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
