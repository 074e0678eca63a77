#include "services/analytics/FirebaseMgr.h"

#include "core/log/Log.h"
#include "services/analytics/AnalyticsMgr.h"

namespace Quellin::Platform {

void FirebaseMgr::Start() {
    // The dependency check: the desktop back end is available once its manager is up.
    _initialized = Quellin::Manager::AnalyticsMgr::Inst != nullptr;
    if (!_initialized) core::Log::Error("Could not resolve all analytics dependencies: no analytics manager");
}

}  // namespace Quellin::Platform
