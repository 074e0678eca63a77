/*
 * Ties each class name used in templates to its C++ type; GameSceneComposer drops behaviours whose
 * name the registry does not contain, so the strings must match exactly.
 */
#include "game/ui/character/CharacterBehaviours.h"

#include "engine/template/BehaviourRegistry.h"
#include "game/ui/bg/BgMgr.h"
#include "game/ui/bg/BgObject.h"
#include "game/ui/bg/EffMgr.h"
#include "game/ui/character/CharacterMgr.h"

namespace Prj::UI {

void RegisterCharacterBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<CharacterMgr>("CharacterMgr");
    registry.Register<BgMgr>("BgMgr");
    registry.Register<BgObject>("BgObject");
    registry.Register<EffMgr>("EffMgr");
}

}  // namespace Prj::UI
