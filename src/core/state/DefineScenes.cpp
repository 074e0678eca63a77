// Scene names (loaded by the scene manager) and popup template names (loaded by the popup manager),
// indexed by DEFINE::SCENE and DEFINE::POPUP. POPUP_ATT_REQUEST has no template.
#include "core/state/DEFINE.h"

namespace Quellin::Global {

const std::array<std::string_view, DEFINE::kSceneCount> DEFINE::SCENE_NAME{
    "FirstScene",            // FIRST
    "IntroScene",            // INTRO
    "GameScene",             // GAME
    "GameScene_Minigame00",  // MINI1
    "GameScene_Minigame01",  // MINI2
    "GameScene_Minigame02",  // MINI3
    "GameScene_Minigame03",  // MINI4
    "GameScene_PVP",         // PVP
};

const std::array<std::string_view, DEFINE::kPopupNameCount> DEFINE::POPUP_NAME{
    "Popup_Config",              // 0 POPUP_CONFIG
    "Popup_Achivement",          // 1 POPUP_ACHIVEMENT
    "Popup_Quit",                // 2 POPUP_QUIT
    "Popup_Reward",              // 3 POPUP_REWARD
    "Popup_DailyBonus",          // 4 POPUP_DAILY
    "Popup_Share",               // 5 POPUP_SHARE
    "Popup_JobUnlock",           // 6 POPUP_NEWJOB
    "Popup_Ad",                  // 7 POPUP_AD
    "Popup_Ad_Reward",           // 8 POPUP_AD_REWARD
    "Popup_SkillUnlock",         // 9 POPUP_SKILLUNLOCK
    "Popup_Minigame",            // 10 POPUP_MINIGAME
    "Popup_Mini_Tutorial",       // 11 POPUP_MINI_TUTORIAL
    "Popup_Mini_Reward",         // 12 POPUP_MINI_REWARD
    "Popup_Mini_Tutorial01",     // 13 POPUP_MINI_TUTORIAL01
    "Popup_Mini_Tutorial02",     // 14 POPUP_MINI_TUTORIAL02
    "Popup_DailyBonus_Event",    // 15 POPUP_DAILYBONUS_EVENT
    "Popup_Photo",               // 16 POPUP_PHOTO
    "Popup_Pvp_Tutorial",        // 17 POPUP_PVP_TUTORIAL
    "Popup_Mini_Tutorial03",     // 18 POPUP_MINI_TUTORIAL03
    "Popup_Skin",                // 19 POPUP_SKIN
    "Popup_Sale",                // 20 POPUP_SALE
    "Popup_DailyBonus_NewYear",  // 21 POPUP_DAILYBONUS_EVENT2
};

}  // namespace Quellin::Global
