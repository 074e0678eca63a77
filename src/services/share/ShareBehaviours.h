#pragma once
// The sharing and capture behaviours the game scene names.
namespace engine {
class BehaviourRegistry;
}

namespace Quellin::Platform {

void RegisterShareBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Quellin::Platform
