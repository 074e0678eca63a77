/*
 * Forwards progress, rating and sharing events to the live analytics object, one free function per
 * event. Each function looks at Analytics::Inst at the moment of the call and passes its arguments
 * on unchanged. Nothing is kept here, so an event raised while Inst is null is dropped, not sent
 * later.
 */
#include "game/calls/AnalyticsCalls.h"

#include "services/analytics/Analytics.h"

namespace Prj::Calls::Analytics {

using Quellin::Platform::Analytics;

void onMentalLevelUp(int level) {
    if (Analytics::Inst) Analytics::Inst->onMentalLevelUp(level);
}
// The level is whatever the caller counts: the debug console's "muscle 2 5" arrives here as type
// 2, level 6.
void onMuscleLevelUp(int type, int level) {
    if (Analytics::Inst) Analytics::Inst->onMuscleLevelUp(type, level);
}
void onSkillLevelUp(int type, int level) {
    if (Analytics::Inst) Analytics::Inst->onSkillLevelUp(type, level);
}
void onJobSelect(int job) {
    if (Analytics::Inst) Analytics::Inst->onJobSelect(job);
}
void onHomeLevelUp(int idx) {
    if (Analytics::Inst) Analytics::Inst->onHomeLevelUp(idx);
}
void onVehiclesLevelUp(int idx) {
    if (Analytics::Inst) Analytics::Inst->onVehiclesLevelUp(idx);
}
void onTutoCompleted(int idx) {
    if (Analytics::Inst) Analytics::Inst->onTutoCompleted(idx);
}
void onMiniCompleted(int type) {
    if (Analytics::Inst) Analytics::Inst->onMiniCompleted(type);
}
void onAppRatingAccessed() {
    if (Analytics::Inst) Analytics::Inst->onAppRatingAccessed();
}
void onMoregameAccessed() {
    if (Analytics::Inst) Analytics::Inst->onMoregameAccessed();
}
void onShareToFacebook() {
    if (Analytics::Inst) Analytics::Inst->onShareToFacebook();
}
void onShareToTwitter() {
    if (Analytics::Inst) Analytics::Inst->onShareToTwitter();
}
void onShareToNative() {
    if (Analytics::Inst) Analytics::Inst->onShareToNative();
}

}  // namespace Prj::Calls::Analytics
