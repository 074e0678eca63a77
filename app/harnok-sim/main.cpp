// harnok-sim: headless runs of the game loop (the flags of harnok, always without window or sound).
// Tools such as contact sheets of the art will join here as further commands.
#include "runner/GameRunner.h"
#include "runner/RunOptions.h"

int main(int argc, char** argv) {
    harnok::RunOptions options;
    if (auto code = harnok::ParseRunOptions(argc, argv, options, true)) return *code;
    return harnok::RunGame(options);
}
