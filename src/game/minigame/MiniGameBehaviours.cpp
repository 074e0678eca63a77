/*
 * Ties the four controller types to the class names that look them up; a name spelled differently
 * elsewhere would not find its controller.
 */
#include "game/minigame/MiniGameBehaviours.h"

#include "engine/template/BehaviourRegistry.h"
#include "game/minigame/Mini01.h"
#include "game/minigame/Mini02.h"
#include "game/minigame/Mini03.h"
#include "game/minigame/Mini04.h"

namespace Prj::MiniGame {

void RegisterMiniGameBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<Mini01>("Mini01");
    registry.Register<Mini02>("Mini02");
    registry.Register<Mini03>("Mini03");
    registry.Register<Mini04>("Mini04");
}

}  // namespace Prj::MiniGame
