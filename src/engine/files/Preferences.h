#pragma once
// Stored integer preferences ("ATTRequestCount"): a small JSON object of integers in the data directory
// (prefs.json), written through on every change. An unreadable file is logged and read as empty, and is
// kept aside (prefs.json.bad) rather than overwritten silently.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    explicit Preferences(std::filesystem::path file);
    // The preferences in the current data directory (reopened when the data directory changes).
    static Preferences& Default();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    const std::filesystem::path& file() const { return file_; }

private:
    void Load();
    void Save() const;
    std::filesystem::path file_;
    std::map<std::string, int, std::less<>> values_;
};

}  // namespace engine
