#pragma once
// The program loop of harnok and harnok-sim: sets up the data directory, log file, wall clock, audio,
// window (unless headless) and the start scene, then steps the engine until the game quits, the window
// closes or --seconds of game time have passed.
//
//   window:   frames follow the display (vsync, 60 fps target); the measured time of a frame is stepped
//             in slices of at most 0.05 s so a stall never becomes one giant step
//   headless: frames of 1/60 s, as fast as possible with --seconds, in real time without
#include "runner/RunOptions.h"

namespace engine {
class Engine;
}

namespace harnok {

// Exit codes besides 0 and 1 (no window, start scene missing).
inline constexpr int kExitDataDir = 2;         // the data folder is a file or cannot be made
inline constexpr int kExitAlreadyRunning = 3;  // another run holds the data folder

int RunGame(const RunOptions& options);

// Registers every behaviour class templates may name (test scene, game).
void RegisterBehaviours(engine::Engine& engine);

}  // namespace harnok
