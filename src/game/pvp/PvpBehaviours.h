/*
 * Declares the call that adds the PvP behaviours to a registry.
 */
#pragma once
namespace engine {
class BehaviourRegistry;
}

namespace Prj::Pvp {

void RegisterPvpBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Prj::Pvp
