#include "services/host/ServiceHost.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/template/BehaviourRegistry.h"
#include "sdk/util/CoroutineManager.h"
#include "services/ads/AdsMgr.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsMgr.h"
#include "services/analytics/FirebaseMgr.h"
#include "services/consent/ATTManager.h"
#include "services/locale/LocalizationMgr.h"
#include "services/notify/NotificationMgr.h"

namespace Prj::Manager {

namespace {

template <class Manager>
void Build(engine::Node& host, const char* name) {
    host.CreateChild(name)->AddBehaviour<Manager>();
}

struct WholeRunManager {
    const char* name;  // of its node under the host
    void (*build)(engine::Node& host, const char* name);
};

// The managers that last the whole run, built in this order when the host wakes. One line each.
constexpr WholeRunManager kManagers[] = {
    {"CoroutineManager", &Build<Tarvik::Util::CoroutineManager>},    // before the managers that wait on it
    {"LocalizationMgr", &Build<Quellin::Manager::LocalizationMgr>},  // before anything shows a text
    {"ATTManager", &Build<ATTManager>},
    {"AdsMgr", &Build<AdsMgr>},
    {"AnalyticsMgr", &Build<Quellin::Manager::AnalyticsMgr>},
    {"Analytics", &Build<Quellin::Platform::Analytics>},
    {"FirebaseMgr", &Build<Quellin::Platform::FirebaseMgr>},
    {"NotificationMgr", &Build<Quellin::Manager::NotificationMgr>},
};

}  // namespace

void ServiceHost::Awake() {
    if (Inst != this) return;  // the first host stays in charge
    for (const WholeRunManager& m : kManagers) m.build(*node(), m.name);
}

void ServiceHost::Start() {
    // Kept from Start: moving a node out of the scene while the scene wakes skips the node after it.
    if (Inst == this) engine().DontDestroyOnLoad(node());
}

void RegisterServiceHostBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<ServiceHost>("ServiceHost");
}

}  // namespace Prj::Manager
