#pragma once
// The game's analytics reports, one operation per milestone; each builds its event's properties and
// hands it to AnalyticsMgr. When its node starts it reports the launch ("GAME_INSTALL" on a first
// launch, else "App_Launched") once the frame's start-up (the save's load) is done.
#include <map>
#include <string>

#include "engine/scene/Behaviour.h"

namespace Quellin::Platform {

class Analytics final : public engine::Behaviour {
public:
    using Properties = std::map<std::string, std::string>;

    static inline Analytics* Inst = nullptr;

    std::string _platform = "Unknown";
    bool bFirstStart = false;

    void Start() override;
    void OnDestroy() override;

    void onAppLaunch();
    void onGameInstall();
    void onMentalLevelUp(int level);
    void onSkillLevelUp(int type, int level);
    void onMuscleLevelUp(int type, int level);
    void onJobSelect(int job);
    void onHomeLevelUp(int index);
    void onVehiclesLevelUp(int index);
    void onTutoCompleted(int index);
    void onMiniCompleted(int type);
    void onAppRatingAccessed();
    void onMoregameAccessed();
    void onShareToFacebook();
    void onShareToTwitter();
    void onShareToNative();
    void onSocialAuth(bool success);
    void onGameStart(const Properties& params);
    void onAdRequested(const Properties& params);
    void onGameRank();
    void onGameConfig();
    void onAppLikeAccessed();
    void onLeaderboardsAccessed();
    void onFirstGameStart();

private:
    engine::Routine ReportLaunch();
    // The first-session name while this run is the first launch, else the plain one.
    static const char* FirstOr(const char* first, const char* plain);
    static void Send(const char* name, Properties properties = {});
    void Share(const char* platform);
};

}  // namespace Quellin::Platform
