/*
 * Ties three behaviour types to string keys equal to their class names; the keys are separate
 * literals, so renaming a class does not change its key.
 */
#include "services/analytics/AnalyticsBehaviours.h"

#include "engine/template/BehaviourRegistry.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsMgr.h"
#include "services/analytics/FirebaseMgr.h"

namespace Quellin::Platform {

void RegisterAnalyticsBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<Quellin::Manager::AnalyticsMgr>("AnalyticsMgr");
    registry.Register<Analytics>("Analytics");
    registry.Register<FirebaseMgr>("FirebaseMgr");
}

}  // namespace Quellin::Platform
