// harnok-sim: headless runs of the game loop (the flags of harnok, always without window or sound), and
// tools: `harnok-sim contact-sheet` draws the art's contact sheets (see ContactSheet.h), `harnok-sim
// screenshots` plays the game with a scripted player and writes the reviewers' pictures (Screenshots.h),
// `harnok-sim balance` plays the economy for designers and writes its course over time (BalanceSim.h).
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "engine/time/SystemWallClock.h"
#include "harnok-sim/BalanceSim.h"
#include "harnok-sim/ContactSheet.h"
#include "harnok-sim/LateGameState.h"
#include "harnok-sim/Screenshots.h"
#include "runner/GameRunner.h"
#include "runner/RunOptions.h"

int main(int argc, char** argv) {
    // The tools play with scripted players, who hear every ad answered at once (the mock-up service);
    // a run of the game itself keeps the ad service of the settings. An explicit choice is kept.
    if (argc > 1 && std::string_view(argv[1]) != "" && argv[1][0] != '-')
        setenv("HARNOK_AD_SERVICE", "mockup", 0);
    if (argc > 1 && std::string_view(argv[1]) == "contact-sheet")
        return harnok::RunContactSheet(argc - 1, argv + 1);
    if (argc > 1 && std::string_view(argv[1]) == "balance") return harnok::RunBalance(argc - 1, argv + 1);
    if (argc > 1 && std::string_view(argv[1]) == "screenshots")
        return harnok::RunScreenshots(argc - 1, argv + 1);
    harnok::RunOptions options;
    if (auto code = harnok::ParseRunOptions(argc, argv, options, true)) return *code;
    if (options.state == harnok::kLateGameState) {
        std::string error;
        if (options.dataDir.empty())
            error = "--state late-game needs --data-dir DIR, a folder without a save";
        const core::DateTime now =
            options.now.empty() ? engine::SystemWallClock().Now() : *core::DateTime::Parse(options.now);
        if (error.empty() && !harnok::WriteLateGameSave(options.dataDir, now, error))
            error.insert(0, "--state: ");
        if (!error.empty()) {
            std::cerr << "harnok-sim: " << error << '\n';
            return 2;
        }
    }
    return harnok::RunGame(options);
}
