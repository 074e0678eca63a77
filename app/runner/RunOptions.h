#pragma once
// The command line both programs share (CLI11). harnok opens a window unless --headless; harnok-sim is
// always headless.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harnok {

struct RunOptions {
    bool headless = false;
    std::string dataDir;  // empty: $HARNOK_DATA_DIR, else $XDG_DATA_HOME/harnok, else ~/.local/share/harnok
    std::string lang;     // empty: the system's language
    std::string now;      // "YYYY-MM-DD HH:MM:SS": a fixed start for the wall clock
    std::optional<double> seconds;  // stop after this much game time
    std::string screenshot;         // PNG of the last frame, written on exit
    std::string scene;              // start scene; empty: kStartScene
    std::string state;              // harnok-sim only: "late-game" starts from a late-game save
    bool debug = false;             // start through the debug scene: the console (backquote in the window)
    std::vector<std::string> commands;  // console lines to run once the game scene is up (implies debug)
};

// A --scene value: a name under the assets' scene folder, never a path out of it.
bool IsSceneName(std::string_view name);

// Parses argv into `options`. Returns an exit code when the program should stop at once (--help, a bad
// flag), nothing when it should run.
std::optional<int> ParseRunOptions(int argc, char** argv, RunOptions& options, bool alwaysHeadless);

}  // namespace harnok
