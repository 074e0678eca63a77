#pragma once
namespace engine {
class BehaviourRegistry;
}

namespace Quellin::Platform {

// Registers AnalyticsMgr, Analytics and FirebaseMgr.
void RegisterAnalyticsBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Quellin::Platform
