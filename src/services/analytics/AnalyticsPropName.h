/*
 * Holds the property keys that Analytics puts beside an event name; they become the keys of the
 * "props" object in each recorded line. Values are sent as text, numbers included. AnalyticsMgr
 * adds its own common keys, which are not listed here.
 */
#pragma once
// The analytics property names as they are sent.
namespace Quellin::Platform {

struct AnalyticsPropName {
    static constexpr const char* TUTO_IDX = "TUTO_IDX";
    static constexpr const char* MINI_TYPE = "MINI_TYPE";
    static constexpr const char* MUSCLE_TYPE = "MUSCLE_TYPE";
    static constexpr const char* SKILL_TYPE = "SKILL_TYPE";
    // Shared by several events: a level for mental, skill and muscle reports, the job number for
    // job selection, and the index for home and vehicles.
    static constexpr const char* GAME_LEVEL = "GAME_LEVEL";
    static constexpr const char* PLATFORM_NAME = "Platform_Name";
    // Carries "1" for success and "0" for failure.
    static constexpr const char* SOCIAL_AUTH_SUCCEED = "Social_Auth_Succeed";
    // Carries the code "0", "1" or "2" that the share reports in Analytics pass.
    static constexpr const char* SHARE_PLATFORM = "SharePlatform";
    // Declared for reports the game does not make.
    static constexpr const char* AD_TYPE = "AD_Type";
    static constexpr const char* GAME_SKIN = "GAME_SKIN";
    static constexpr const char* GAME_SCORE = "GAME_SCORE";
    static constexpr const char* BEST_SCORE = "BEST_SCORE";
    static constexpr const char* TOTAL_EXP = "TOTAL_EXP";
    static constexpr const char* HIGHEST_SHOT_SCORE = "Highest_Shot_Score";
    static constexpr const char* REVIVES_USED = "Revives_Used";
    static constexpr const char* SWAP_SHOT_USED = "Swap_Shot_Used";
    static constexpr const char* REMAINING_STARS = "Remaining_Stars";
    static constexpr const char* DAYS_SINCE_INSTALL = "Days_Since_Install";
    static constexpr const char* TOTAL_EXECUTE_COUNT = "Total_Execute_Count";
    static constexpr const char* TOTAL_PLAY_COUNT = "Total_Play_Count";
    static constexpr const char* FROM_THEME_ID = "FROM_THEME_ID";
    static constexpr const char* TO_THEME_ID = "TO_THEME_ID";
    static constexpr const char* AVAILABILITY_TWITTER = "Availability_Twitter";
    static constexpr const char* SHARE_TYPE = "ShareType";
};

}  // namespace Quellin::Platform
