#pragma once
// Builds the game scene's layout under its node. The scene template (assets/Scenes/GameScene.json)
// carries only this behaviour; the layout itself (sLayout, "Scenes/GameSceneLayout") names the
// managers by class. The template loader refuses a whole tree when one class in it is not registered;
// the game scene is put together from many parts, so a class that is not registered (a part left out
// of a build, a test that wants only some managers) is dropped here with one log line instead, and the
// rest of the scene is built. Included templates ("template") that hold such a class are inlined the
// way the loader would combine them, so the drop reaches inside them too.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Behaviour.h"

namespace engine {
class BehaviourRegistry;
}

namespace Prj::UI {

class GameSceneComposer : public engine::Behaviour {
public:
    std::string sLayout = "Scenes/GameSceneLayout";

    void Bind(engine::Binder& binder) override;
    void Awake() override;

    // The layout with every behaviour entry whose class `registry` does not know removed (one log line
    // each); nullopt-like: a discarded json when the layout cannot be read (logged).
    static nlohmann::json Filtered(const std::string& resourcePath,
                                   const engine::BehaviourRegistry& registry);
};

}  // namespace Prj::UI
