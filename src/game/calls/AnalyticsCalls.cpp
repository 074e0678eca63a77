#include "game/calls/AnalyticsCalls.h"

namespace Prj::Calls::Analytics {

// No-ops until the analytics manager exists (see the header).
void onHomeLevelUp(int /*idx*/) {}
void onVehiclesLevelUp(int /*idx*/) {}
void onMiniCompleted(int /*type*/) {}

}  // namespace Prj::Calls::Analytics
