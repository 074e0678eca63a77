#pragma once
// Every behaviour class of the game that templates may name, registered with the engine's registry.
// The program calls it once before opening the first scene; scene tests pass it to the harness setup.
namespace engine {
class BehaviourRegistry;
}

namespace Prj::Game {

void RegisterGameBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Prj::Game
