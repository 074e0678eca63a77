// harnok-sim: headless runs of the game loop (the flags of harnok, always without window or sound), and
// tools: `harnok-sim contact-sheet` draws the art's contact sheets (see ContactSheet.h), `harnok-sim
// screenshots` plays the game with a scripted player and writes the reviewers' pictures (Screenshots.h).
#include <string_view>

#include "harnok-sim/ContactSheet.h"
#include "harnok-sim/Screenshots.h"
#include "runner/GameRunner.h"
#include "runner/RunOptions.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "contact-sheet")
        return harnok::RunContactSheet(argc - 1, argv + 1);
    if (argc > 1 && std::string_view(argv[1]) == "screenshots")
        return harnok::RunScreenshots(argc - 1, argv + 1);
    harnok::RunOptions options;
    if (auto code = harnok::ParseRunOptions(argc, argv, options, true)) return *code;
    return harnok::RunGame(options);
}
