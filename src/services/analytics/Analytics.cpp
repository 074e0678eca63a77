/*
 * Turns game milestones into named events with text properties and passes them through Send to
 * AnalyticsMgr, which drops them while it has no instance. Start publishes this object as Inst and
 * begins a routine that reports the launch a frame later. Level-up and job reports choose between
 * two event names by GLOBAL::bFirst; the other milestone reports have one fixed name each.
 */
#include "services/analytics/Analytics.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "services/analytics/AnalyticsEventName.h"
#include "services/analytics/AnalyticsMgr.h"
#include "services/analytics/AnalyticsPropName.h"

namespace Quellin::Platform {

using Quellin::Global::GLOBAL;
using E = AnalyticsEventName;
using P = AnalyticsPropName;

void Analytics::Start() {
    Inst = this;
    StartCoroutine("ReportLaunch", ReportLaunch());
}

void Analytics::OnDestroy() {
    // The check matters when another Analytics has already taken over Inst: destroying the older
    // one must not clear the newer pointer.
    if (Inst == this) Inst = nullptr;
}

engine::Routine Analytics::ReportLaunch() {
    co_await engine::NextFrame();  // after every start-up of the first frame: the save is loaded
    if (GLOBAL::bFirst)
        onGameInstall();
    else
        onAppLaunch();
}

// The flag is read on each call, so the name follows its current value. With it set,
// onSkillLevelUp(2, 5) sends Skill_LevelUp_F with SKILL_TYPE "2" and GAME_LEVEL "5"; with it
// clear, the same call sends Skill_LevelUp.
const char* Analytics::FirstOr(const char* first, const char* plain) {
    return GLOBAL::bFirst ? first : plain;
}

void Analytics::Send(const char* name, Properties properties) {
    // AnalyticsMgr writes ClientVersion, ClientGroup and ElapsedTime into the map afterwards, so a
    // property passed under one of those keys is overwritten.
    Quellin::Manager::AnalyticsMgr::SendAnalyticsEvt(name, std::move(properties));
}

void Analytics::onAppLaunch() {
    core::Log::Debug("onAppLaunch");
    Send(E::APP_LAUNCHED);
}

void Analytics::onGameInstall() {
    core::Log::Debug("onGameInstall");
    Send(E::GAME_INSTALL);
}

void Analytics::onMentalLevelUp(int level) {
    core::Log::Debug("onMentalLevelUp");
    Send(FirstOr(E::MENTAL_LEVELUP_FIRST, E::MENTAL_LEVELUP), {{P::GAME_LEVEL, std::to_string(level)}});
}

void Analytics::onSkillLevelUp(int type, int level) {
    core::Log::Debug("onSkillLevelUp");
    Send(FirstOr(E::SKILL_LEVELUP_FIRST, E::SKILL_LEVELUP),
         {{P::SKILL_TYPE, std::to_string(type)}, {P::GAME_LEVEL, std::to_string(level)}});
}

void Analytics::onMuscleLevelUp(int type, int level) {
    core::Log::Debug("onMuscleLevelUp");
    Send(FirstOr(E::MUSCLE_LEVELUP_FIRST, E::MUSCLE_LEVELUP),
         {{P::MUSCLE_TYPE, std::to_string(type)}, {P::GAME_LEVEL, std::to_string(level)}});
}

void Analytics::onJobSelect(int job) {
    core::Log::Debug("onJobSelect");
    // The job number travels under GAME_LEVEL, as do the home and vehicle indices below, so only
    // the event name tells what the number means.
    Send(FirstOr(E::SELECT_JOB_FIRST, E::SELECT_JOB), {{P::GAME_LEVEL, std::to_string(job)}});
}

void Analytics::onHomeLevelUp(int index) {
    core::Log::Debug("onHomeLevelUp");
    Send(FirstOr(E::HOME_LEVELUP_FIRST, E::HOME_LEVELUP), {{P::GAME_LEVEL, std::to_string(index)}});
}

void Analytics::onVehiclesLevelUp(int index) {
    core::Log::Debug("onVehiclesLevelUp");
    Send(FirstOr(E::VEHICLES_LEVELUP_FIRST, E::VEHICLES_LEVELUP), {{P::GAME_LEVEL, std::to_string(index)}});
}

void Analytics::onTutoCompleted(int index) {
    core::Log::Debug("onTutoCompleted");
    // F_LEVEL_UP and TUTO_COMPLETED hold the same text, so the TUTO_IDX property is what
    // identifies the step.
    Send(E::F_LEVEL_UP, {{P::TUTO_IDX, std::to_string(index)}});
}

void Analytics::onMiniCompleted(int type) {
    core::Log::Debug("onMiniCompleted :" + std::to_string(type));
    Send(E::MINIGAME_COMPELETED, {{P::MINI_TYPE, std::to_string(type)}});
}

void Analytics::onAppRatingAccessed() {
    core::Log::Debug("onAppRatingAccessed");
    Send(E::ACCESSED_APP_RATING);
}

void Analytics::onMoregameAccessed() {
    core::Log::Debug("onMoregameAccessed");
    Send(E::ACCESSED_MORE_GAME);
}

// The callers pass fixed codes: "0" for Facebook, "1" for Twitter, "2" for native sharing.
// Renumbering them would change the meaning of SharePlatform between old and new events.
void Analytics::Share(const char* platform) {
    Send(E::ATTEMPTED_SHARE, {{P::SHARE_PLATFORM, platform}});
}

void Analytics::onShareToFacebook() {
    core::Log::Debug("onShareToFacebook");
    Share("0");
}

void Analytics::onShareToTwitter() {
    core::Log::Debug("onShareToTwitter");
    Share("1");
}

void Analytics::onShareToNative() {
    core::Log::Debug("onShareToNative");
    Share("2");
}

void Analytics::onSocialAuth(bool success) {
    core::Log::Debug("onSocialAuth");
    // _platform is a public field that reads "Unknown" until other code sets it, so it has to be
    // set before this report to be of use.
    Send(E::ATTEMPTED_SOCIAL_AUTH,
         {{P::PLATFORM_NAME, _platform}, {P::SOCIAL_AUTH_SUCCEED, success ? "1" : "0"}});
}

void Analytics::onGameStart(const Properties& params) {
    core::Log::Debug("onGameStart");
    Send(E::STARTED_PLAY, params);
}

void Analytics::onAdRequested(const Properties& params) {
    core::Log::Debug("onAdRequested");
    Send(E::ACTIVATED_AD, params);
}

void Analytics::onGameRank() {
    core::Log::Debug("onGameRank");
    Send(E::GAME_RANK);
}

void Analytics::onGameConfig() {
    core::Log::Debug("onGameConfig");
    Send(E::GAME_CONFIG);
}

void Analytics::onAppLikeAccessed() {
    core::Log::Debug("onAppLikeAccessed");
    Send(E::ACCESSED_PAGE_LIKE);
}

void Analytics::onLeaderboardsAccessed() {
    core::Log::Debug("onLeaderboardsAccessed");
    Send(E::ACCESSED_LEADERBOARDS);
}

void Analytics::onFirstGameStart() {
    // Once bFirstStart is set, later calls return before logging or sending. The flag lives in
    // this object alone, so a new Analytics starts with it clear.
    if (bFirstStart) return;
    bFirstStart = true;
    core::Log::Debug("onFirstGameStart");
    Send(E::F_GAME_START);
}

}  // namespace Quellin::Platform
