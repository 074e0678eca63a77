/*
 * Fills the engine's behaviour registry by handing the same registry object to one register
 * function per module. The functions sit in several namespaces, so each call is written with its
 * full name. The one in DebugTools.cpp shows the pattern: it binds the name "DebugTools" to the
 * class of that name. The calls run one after the other and return nothing that is looked at here.
 * A new module needs its header included above and its own call in the list.
 */
#include "game/GameBehaviours.h"

#include "engine/template/BehaviourRegistry.h"
#include "game/debug/DebugTools.h"
#include "game/economy/GameMgr.h"
#include "game/minigame/MiniGameBehaviours.h"
#include "game/popup/PopupBehaviours.h"
#include "game/popup/PopupMgr.h"
#include "game/pvp/PvpBehaviours.h"
#include "game/skill/SkillMgr.h"
#include "game/ui/UiMgr.h"
#include "game/ui/character/CharacterBehaviours.h"
#include "game/ui/scene/SceneBehaviours.h"
#include "game/ui/slide/SlideBehaviours.h"
#include "game/ui/tuto/TutoMgr.h"
#include "sdk/util/UtilBehaviours.h"
#include "services/ads/AdsMgr.h"
#include "services/analytics/AnalyticsBehaviours.h"
#include "services/consent/ATTManager.h"
#include "services/host/ServiceHost.h"
#include "services/locale/FixUITextCS.h"
#include "services/share/ShareBehaviours.h"
#include "services/sound/SoundMgr.h"

namespace Prj::Game {

// One line per folder that provides behaviour classes.
void RegisterGameBehaviours(engine::BehaviourRegistry& registry) {
    Prj::Manager::RegisterSceneBehaviours(registry);
    Quellin::Manager::RegisterSoundBehaviours(registry);
    Prj::Manager::RegisterAdsBehaviours(registry);
    Prj::Manager::RegisterServiceHostBehaviours(registry);
    Quellin::Manager::RegisterLocaleBehaviours(registry);
    Prj::Manager::RegisterConsentBehaviours(registry);
    Quellin::Platform::RegisterAnalyticsBehaviours(registry);
    Quellin::Platform::RegisterShareBehaviours(registry);
    Tarvik::Util::RegisterUtilBehaviours(registry);
    Prj::Popup::RegisterPopupMgrBehaviours(registry);
    Prj::Popup::RegisterPopupBehaviours(registry);
    Prj::Game::RegisterEconomyBehaviours(registry);
    Prj::UI::RegisterHudBehaviours(registry);
    Prj::UI::RegisterCharacterBehaviours(registry);
    Prj::Slide::RegisterSlideBehaviours(registry);
    Prj::Skill::RegisterSkillBehaviours(registry);
    Prj::MiniGame::RegisterMiniGameBehaviours(registry);
    // The debug console's class is registered like the others, with no build switch around the
    // call.
    Tarvik::Util::RegisterDebugBehaviours(registry);
    Prj::Pvp::RegisterPvpBehaviours(registry);
    Prj::UI::RegisterTutoBehaviours(registry);
}

}  // namespace Prj::Game
