#pragma once
// The developers' commands on the debug console: jump the game to a wanted point (resources, levels,
// cool-downs) for testing. DebugTools lives on the debug start scene ("DebugScene", opened by --debug or
// --cmd), keeps itself across scene loads and opens the game's first scene. Commands given on the
// command line (harnok-sim --cmd "addjewels 100") run once the game scene is up.
//
//   resetskills | resetmini | addenergy A [unit] | addmoney A [unit] | addjewels A | mental L | muscle M L
//   mediationtool (the ad placements' panel) | help
//
// Template entry: { "class": "DebugTools" }
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"
#include "sdk/debug/DebugConsole.h"

namespace engine {
class BehaviourRegistry;
}

namespace Tarvik::Util {

class DebugTools : public engine::SceneSingleton<DebugTools, engine::InstFrom::FirstAwake> {
public:
    static constexpr const char* kSceneName = "DebugScene";

    // Lines to run once the game scene is active (set before the debug scene starts).
    static void QueueCommands(std::vector<std::string> lines) { queued_ = std::move(lines); }

    DebugTools();
    DebugConsole& console() { return console_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The commands' rules, callable on their own (tests, tools).
    static void UpgradeMentalLevel(int level);
    static void UpgradeMuscleLevel(int muscleTypeIndex, int level);
    static void ResetMiniGames();

    // What "mediationtool" shows: the ad placements' states, one line each.
    static std::vector<std::string> MediationLines();

private:
    void RegisterCommands();
    DebugConsole console_;
    int framesInGame_ = 0;
    static inline std::vector<std::string> queued_;
};

void RegisterDebugBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Tarvik::Util
