#pragma once
// The scene both programs open first: the game's start-up scene, which loads the save and goes on to the
// intro or the game scene. Another one per run with --scene (the engine's test scene: TestScene).
namespace harnok {

inline constexpr const char* kStartScene = "FirstScene";

}  // namespace harnok
