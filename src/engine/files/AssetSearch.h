#pragma once
// Where the game's assets are, decided once per run from where the program lives. First match wins:
//   1. `$HARNOK_ASSETS`: one directory holding everything
//   2. `../share/harnok` beside the program's own folder: an installed copy, wherever its prefix went
//   3. the build tree, when the program runs from inside it: the source tree's assets/ for the authored
//      files and the build tree's assets/ for the generated sounds
//   4. `harnok/` under each XDG data directory ($XDG_DATA_HOME, then $XDG_DATA_DIRS or
//      /usr/local/share:/usr/share)
//   5. the build tree's folders the program was built with
// An installed or XDG folder counts only when it holds Scenes/, so the save folder
// (~/.local/share/harnok) is never taken for one.
#include <filesystem>
#include <string>

namespace engine {

class AssetSearch {
public:
    struct Inputs {
        std::string assetsVariable;      // $HARNOK_ASSETS
        std::filesystem::path program;   // the running program (/proc/self/exe)
        std::filesystem::path buildDir;  // the build tree it was built in
        std::filesystem::path sourceAssets;
        std::string xdgDataHome, xdgDataDirs, home;
    };
    struct Roots {
        std::filesystem::path root;       // authored assets
        std::filesystem::path generated;  // generated assets (the same folder when installed)
        std::string how;                  // which rule chose them, for the log
    };

    static Roots Search(const Inputs& in);
    // The inputs of this process: environment, /proc/self/exe and the folders built in.
    static Inputs FromProcess();
    static bool IsAssetFolder(const std::filesystem::path& dir);
};

}  // namespace engine
