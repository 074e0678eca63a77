#pragma once
// Calls into analytics (Quellin::Platform::Analytics). Each report does nothing when no analytics
// object is up (tests that build a scene without the service host).
namespace Prj::Calls::Analytics {

void onMentalLevelUp(int level);
void onMuscleLevelUp(int type, int level);
void onSkillLevelUp(int type, int level);
void onJobSelect(int job);
void onHomeLevelUp(int idx);      // a home bought
void onVehiclesLevelUp(int idx);  // a vehicle bought
void onTutoCompleted(int idx);    // a tutorial step done
void onMiniCompleted(int type);   // a mini-game's result collected
void onAppRatingAccessed();
void onMoregameAccessed();
void onShareToFacebook();
void onShareToTwitter();
void onShareToNative();

}  // namespace Prj::Calls::Analytics
