#include "game/minigame/MiniGameBehaviours.h"

#include "engine/template/BehaviourRegistry.h"
#include "game/minigame/Mini01.h"

namespace Prj::MiniGame {

void RegisterMiniGameBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<Mini01>("Mini01");
}

}  // namespace Prj::MiniGame
