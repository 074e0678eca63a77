/*
 * Gives the reporting code one constant per event name, so a mistyped constant fails to compile
 * instead of sending a stray event. The text ends up in the "event" field of each recorded line,
 * so editing a string starts a new event name and leaves earlier records under the old one.
 */
#pragma once
// The analytics event names as they are sent.
namespace Quellin::Platform {

struct AnalyticsEventName {
    // The launch routine sends either this or APP_LAUNCHED, depending on GLOBAL::bFirst, so one
    // start of Analytics reports one of the two.
    static constexpr const char* GAME_INSTALL = "GAME_INSTALL";
    // The leading F_ is not the _F ending used further down: this name does not go through FirstOr
    // and is sent whatever GLOBAL::bFirst holds.
    static constexpr const char* F_GAME_START = "F_GAME_START";
    static constexpr const char* F_GAME_FINISH = "F_GAME_FINISH";
    static constexpr const char* F_GAME_RETRY = "F_GAME_RETRY";
    static constexpr const char* F_LEVEL_UP = "F_LEVEL_UP";
    static constexpr const char* MINIGAME_COMPELETED = "MINIGAME_COMPELETED";
    static constexpr const char* TUTO_COMPLETED = "F_LEVEL_UP";  // the same name as F_LEVEL_UP
    // From here to VEHICLES_LEVELUP_FIRST the names come in pairs for Analytics::FirstOr, which
    // takes the _FIRST constant as its first argument and the plain one second. Swapping the
    // arguments would still compile and would silently exchange the two events.
    static constexpr const char* MENTAL_LEVELUP = "Mental_LevelUp";
    static constexpr const char* MENTAL_LEVELUP_FIRST = "Mental_LevelUp_F";
    static constexpr const char* SKILL_LEVELUP = "Skill_LevelUp";
    static constexpr const char* SKILL_LEVELUP_FIRST = "Skill_LevelUp_F";
    static constexpr const char* MUSCLE_LEVELUP = "Muscle_LevelUp";
    static constexpr const char* MUSCLE_LEVELUP_FIRST = "Muscle_LevelUp_F";
    static constexpr const char* SELECT_JOB = "Select_Job";
    static constexpr const char* SELECT_JOB_FIRST = "Select_Job_F";
    static constexpr const char* HOME_LEVELUP = "Home_LevelUp";
    static constexpr const char* HOME_LEVELUP_FIRST = "Home_LevelUp_F";
    static constexpr const char* VEHICLES_LEVELUP = "Vehicles_LevelUp";
    static constexpr const char* VEHICLES_LEVELUP_FIRST = "Vehicles_LevelUp_F";
    static constexpr const char* GAME_RANK = "GAME_RANK";
    static constexpr const char* GAME_CONFIG = "GAME_CONFIG";
    static constexpr const char* APP_LAUNCHED = "App_Launched";
    static constexpr const char* STARTED_PLAY = "Started_Play";
    static constexpr const char* FINISHED_PLAY = "Finished_Play";
    static constexpr const char* ACTIVATED_AD = "Activated_AD";
    static constexpr const char* ACCESSED_PAGE_LIKE = "Accessed_Page_Like";
    static constexpr const char* ACCESSED_APP_RATING = "Accessed_App_Rating";
    static constexpr const char* ACCESSED_MORE_GAME = "Accessed_More_Game";
    static constexpr const char* ACCESSED_LEADERBOARDS = "Accessed_Leaderboards";
    static constexpr const char* ATTEMPTED_SHARE = "Attempted_Share";
    static constexpr const char* ATTEMPTED_CONTINUE = "Attempted_Continue";
    static constexpr const char* ATTEMPTED_RETRY = "Attempted_Retry";
    static constexpr const char* ATTEMPTED_SOCIAL_AUTH = "Attempted_Social_Auth";
};

}  // namespace Quellin::Platform
