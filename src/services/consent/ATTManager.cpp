/*
 * Forwards wake, frame and focus events to one consent manager held in a static pointer, which
 * therefore does not depend on the life of an ATTManager node.
 */
#include "services/consent/ATTManager.h"

#include "engine/template/BehaviourRegistry.h"
#include "services/consent/MockUpAppTrackingTransparencyManager.h"

namespace Prj::Manager {

std::unique_ptr<Tarvik::ATT::IAppTrackingTransparencyManager> ATTManager::instance_ =
    std::make_unique<Tarvik::ATT::MockUpAppTrackingTransparencyManager>();

// Destroys the manager in use, so pointers got earlier from Instance() become invalid. Only Awake
// calls Initialize, so a manager has to be installed before the node wakes to be initialised by
// it.
void ATTManager::Install(std::unique_ptr<Tarvik::ATT::IAppTrackingTransparencyManager> manager) {
    instance_ =
        manager ? std::move(manager) : std::make_unique<Tarvik::ATT::MockUpAppTrackingTransparencyManager>();
}

void ATTManager::Awake() {
    if (instance_) instance_->Initialize(nullptr);
}

void ATTManager::Update() {
    if (instance_) instance_->Tick();
}

void ATTManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && instance_) instance_->RefreshStatus();
}

void RegisterConsentBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<ATTManager>("ATTManager");
}

}  // namespace Prj::Manager
