#pragma once
// Registers the controllers of the four mini-game scenes.
namespace engine {
class BehaviourRegistry;
}

namespace Prj::MiniGame {

void RegisterMiniGameBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Prj::MiniGame
