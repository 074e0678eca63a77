#pragma once
// Holds the consent manager in use (the mock-up unless one is installed) and drives it: initialised when
// its node wakes, ticked every frame, its status refreshed when the application regains focus.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "services/consent/IAppTrackingTransparencyManager.h"

namespace engine {
class BehaviourRegistry;
}

namespace Prj::Manager {

class ATTManager final : public engine::Behaviour {
public:
    static Tarvik::ATT::IAppTrackingTransparencyManager* Instance() { return instance_.get(); }
    // Replaces the manager in use; nullptr puts the mock-up back.
    static void Install(std::unique_ptr<Tarvik::ATT::IAppTrackingTransparencyManager> manager);

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    static std::unique_ptr<Tarvik::ATT::IAppTrackingTransparencyManager> instance_;
};

void RegisterConsentBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Prj::Manager
