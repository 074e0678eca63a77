/*
 * Ties the class names used in scene templates to the C++ types behind them. Each string has to
 * match the "class" entry of the templates exactly, so a rename here needs the same rename there.
 */
#include "game/ui/scene/SceneBehaviours.h"

#include "engine/template/BehaviourRegistry.h"
#include "game/ui/scene/BackKeyMgr.h"
#include "game/ui/scene/DataMgrHost.h"
#include "game/ui/scene/HotkeyMgr.h"
#include "game/ui/scene/IntroMgr.h"
#include "game/ui/scene/Logo.h"
#include "game/ui/scene/MainMgr.h"
#include "game/ui/scene/SceneMgr.h"

namespace Prj::Manager {

void RegisterSceneBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<SceneMgr>("SceneMgr");
    registry.Register<MainMgr>("MainMgr");
    registry.Register<Logo>("Logo");
    registry.Register<IntroMgr>("IntroMgr");
    registry.Register<BackKeyMgr>("BackKeyMgr");
    registry.Register<DataMgrHost>("DataMgrHost");
    registry.Register<HotkeyMgr>("HotkeyMgr");
}

}  // namespace Prj::Manager
