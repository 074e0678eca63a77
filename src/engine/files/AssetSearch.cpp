/*
 * Picks the pair of asset folders by trying a fixed order of places and returning at the first
 * match. Search works from the Inputs it is given and the folders on disk, while FromProcess
 * gathers those inputs from the environment, the running program and build-time macros, so the
 * rules can be run with made-up inputs.
 */
#include "engine/files/AssetSearch.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <system_error>
#include <vector>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    // getenv gives null for an unset variable, which std::string must not be built from; unset and
    // empty therefore look alike to callers.
    return v ? std::string(v) : std::string();
}

bool IsInside(const fs::path& file, const fs::path& dir) {
    std::error_code ec;
    const fs::path f = fs::weakly_canonical(file, ec);
    if (ec) return false;
    const fs::path d = fs::weakly_canonical(dir, ec);
    if (ec || d.empty()) return false;
    // Compares whole path components, not characters: /b/build/bin/game is inside /b/build, but
    // /b/build2/game is not. The file must also lie below the folder, so equal paths give false.
    auto [fi, di] = std::mismatch(f.begin(), f.end(), d.begin(), d.end());
    return di == d.end() && fi != f.end();
}

// $XDG_DATA_HOME (else ~/.local/share), then $XDG_DATA_DIRS (else /usr/local/share:/usr/share).
std::vector<fs::path> XdgDataDirs(const AssetSearch::Inputs& in) {
    std::vector<fs::path> dirs;
    if (!in.xdgDataHome.empty())
        dirs.emplace_back(in.xdgDataHome);
    else if (!in.home.empty())
        dirs.push_back(fs::path(in.home) / ".local" / "share");
    std::stringstream list(in.xdgDataDirs.empty() ? std::string("/usr/local/share:/usr/share")
                                                  : in.xdgDataDirs);
    // Empty entries, as in "/a::/b", are skipped; they would otherwise become paths relative to
    // the working directory.
    for (std::string dir; std::getline(list, dir, ':');)
        if (!dir.empty()) dirs.emplace_back(dir);
    return dirs;
}

}  // namespace

bool AssetSearch::IsAssetFolder(const fs::path& dir) {
    std::error_code ec;
    return !dir.empty() && fs::is_directory(dir / "Scenes", ec);
}

AssetSearch::Roots AssetSearch::Search(const Inputs& in) {
    // Taken as given, without the Scenes check, so a mistyped variable is not passed over for a
    // later rule.
    if (!in.assetsVariable.empty()) return {in.assetsVariable, in.assetsVariable, "HARNOK_ASSETS"};
    if (!in.program.empty()) {
        // Two parents up from the program: /opt/x/bin/game looks in /opt/x/share/harnok.
        const fs::path installed = in.program.parent_path().parent_path() / "share" / "harnok";
        if (IsAssetFolder(installed)) return {installed, installed, "beside the program"};
        // Comes before the XDG folders, so a program run from the build tree uses its own assets
        // even when another copy is installed there.
        if (IsInside(in.program, in.buildDir))
            return {in.sourceAssets, in.buildDir / "assets", "the build tree"};
    }
    for (const fs::path& dir : XdgDataDirs(in)) {
        if (IsAssetFolder(dir / "harnok")) return {dir / "harnok", dir / "harnok", "the XDG data folders"};
    }
    return {in.sourceAssets, in.buildDir / "assets", "the build tree (fallback)"};
}

AssetSearch::Inputs AssetSearch::FromProcess() {
    Inputs in;
    in.assetsVariable = Env("HARNOK_ASSETS");
    std::error_code ec;
    in.program = fs::read_symlink("/proc/self/exe", ec);
    // An empty program path makes Search skip both rules that depend on the program's location.
    if (ec) in.program.clear();
    in.buildDir = HARNOK_BUILD_DIR;
    in.sourceAssets = HARNOK_ASSET_DIR;
    in.xdgDataHome = Env("XDG_DATA_HOME");
    in.xdgDataDirs = Env("XDG_DATA_DIRS");
    in.home = Env("HOME");
    return in;
}

}  // namespace engine
