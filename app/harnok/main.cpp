// harnok: the game in a window, or with --headless the same loop without window or sound.
#include "runner/GameRunner.h"
#include "runner/RunOptions.h"

int main(int argc, char** argv) {
    harnok::RunOptions options;
    if (auto code = harnok::ParseRunOptions(argc, argv, options, false)) return *code;
    return harnok::RunGame(options);
}
