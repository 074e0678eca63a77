#pragma once
// Registers the start-up and scene-flow classes under their class names: SceneMgr, MainMgr, Logo,
// IntroMgr, BackKeyMgr, DataMgrHost.
namespace engine {
class BehaviourRegistry;
}

namespace Prj::Manager {

void RegisterSceneBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Prj::Manager
