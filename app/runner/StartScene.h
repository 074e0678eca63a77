#pragma once
// The scene both programs open first. Until the game's first scene exists, the engine's test scene
// (assets/Scenes/TestScene.json); switch it here, or per run with --scene.
namespace harnok {

inline constexpr const char* kStartScene = "TestScene";

}  // namespace harnok
