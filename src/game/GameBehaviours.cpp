#include "game/GameBehaviours.h"

#include "engine/template/BehaviourRegistry.h"
#include "game/economy/GameMgr.h"
#include "game/popup/PopupMgr.h"
#include "game/ui/character/CharacterBehaviours.h"
#include "game/ui/scene/SceneBehaviours.h"

namespace Prj::Game {

// One line per folder that provides behaviour classes.
void RegisterGameBehaviours(engine::BehaviourRegistry& registry) {
    Prj::Manager::RegisterSceneBehaviours(registry);
    Prj::Popup::RegisterPopupMgrBehaviours(registry);
    Prj::Game::RegisterEconomyBehaviours(registry);
    Prj::UI::RegisterCharacterBehaviours(registry);
    // Not in the build yet: Prj::UI::RegisterHudBehaviours (src/game/ui/UiMgr.h declares it; no body).
}

}  // namespace Prj::Game
