#pragma once
// Calls into analytics. The analytics manager is not in the build yet: these no-ops are the reports the
// home slide already makes, so that it needs no edit when the manager arrives. Give them their bodies
// in AnalyticsCalls.cpp then.
namespace Prj::Calls::Analytics {

void onHomeLevelUp(int idx);      // a home bought
void onVehiclesLevelUp(int idx);  // a vehicle bought
void onMiniCompleted(int type);   // a mini-game's result collected

}  // namespace Prj::Calls::Analytics
