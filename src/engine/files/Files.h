#pragma once
// Whole-file reads and writes. Writes go to a temporary file that replaces the target, so a crash never
// leaves a half-written file behind.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    static bool Exists(const std::filesystem::path& path);
    // Nothing when the file is missing or unreadable.
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    // Creates the parent directory. False (with one log line) when it cannot write.
    static bool WriteText(const std::filesystem::path& path, std::string_view text);
    static bool Remove(const std::filesystem::path& path);
};

}  // namespace engine
