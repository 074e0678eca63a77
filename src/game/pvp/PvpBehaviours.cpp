/*
 * Ties each PvP class to the name that templates use in "class", so the strings here must match
 * the templates. PopupPvpTuto and PvpEntry are not registered by this function.
 */
#include "game/pvp/PvpBehaviours.h"

#include "engine/template/BehaviourRegistry.h"
#include "game/pvp/PlayerHit.h"
#include "game/pvp/PlayerObj.h"
#include "game/pvp/PlayerUi.h"
#include "game/pvp/PvpMgr.h"
#include "game/pvp/PvpTouchMgr.h"
#include "game/pvp/PvpUi.h"

namespace Prj::Pvp {

void RegisterPvpBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<PvpMgr>("PvpMgr");
    registry.Register<PlayerObj>("PlayerObj");
    registry.Register<PlayerHit>("PlayerHit");
    registry.Register<PvpTouchMgr>("PvpTouchMgr");
    registry.Register<PvpUi>("PvpUi");
    registry.Register<PlayerUi>("PlayerUi");
}

}  // namespace Prj::Pvp
