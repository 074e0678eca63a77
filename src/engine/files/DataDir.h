#pragma once
// The persistent data directory: save store, app event restore file, preferences, log, pictures.
// `$HARNOK_DATA_DIR`, else `$XDG_DATA_HOME/harnok`, else `~/.local/share/harnok`. Tests and the harness
// point it elsewhere with Set.
#include <filesystem>
#include <string_view>

namespace engine {

class DataDir {
public:
    // The directory the environment names (not created).
    static std::filesystem::path Resolve();
    // The directory in use: Set's, else Resolve()'s.
    static std::filesystem::path Current();
    static void Set(std::filesystem::path dir);  // empty: back to Resolve()
    // Creates the directory in use; false (with one log line) when it cannot.
    static bool Ensure();
    static std::filesystem::path File(std::string_view name) { return Current() / name; }
};

}  // namespace engine
