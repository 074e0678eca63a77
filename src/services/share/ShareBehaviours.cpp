/*
 * Registers the sharing and face photo behaviours under the class names by which the scene's
 * template entries ask for them.
 */
#include "services/share/ShareBehaviours.h"

#include "engine/template/BehaviourRegistry.h"
#include "services/share/PickerMgr.h"
#include "services/share/ShareManager.h"

namespace Quellin::Platform {

void RegisterShareBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<ShareManager>("ShareManager");
    registry.Register<Prj::Util::PickerMgr>("PickerMgr");
}

}  // namespace Quellin::Platform
