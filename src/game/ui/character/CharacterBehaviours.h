#pragma once
// Registers the behaviour classes of the character and the scenery by the names their templates use:
// "CharacterMgr", "BgMgr", "BgObject", "EffMgr".
namespace engine {
class BehaviourRegistry;
}

namespace Prj::UI {

void RegisterCharacterBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Prj::UI
