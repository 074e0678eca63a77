#pragma once
// Hosts the managers that last the whole run (advertising now; analytics, app events, notifications,
// consent and localization as they come): the first ServiceHost to wake builds each of them once, on a
// child node of its own, and keeps its node for the run, so that changing scenes neither rebuilds a
// service nor repeats its start-up (the banner is asked for once). A scene that can be opened first
// carries one (the first scene; the game scene, which tests and tools open directly); a later one finds
// the first in charge and builds nothing.
//
// A new whole-run manager is one line in the table of ServiceHost.cpp, and nothing in any scene.
//
// Template entry: { "name": "Services", "behaviours": [{ "class": "ServiceHost" }] }
#include "engine/scene/SceneSingleton.h"

namespace engine {
class BehaviourRegistry;
}

namespace Prj::Manager {

class ServiceHost : public engine::SceneSingleton<ServiceHost, engine::InstFrom::FirstAwake> {
public:
    void Awake() override;
    void Start() override;
};

void RegisterServiceHostBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Prj::Manager
