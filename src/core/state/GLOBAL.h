#pragma once
// The whole game state for the life of the process: plain static fields, no behaviour. Managers read and
// write the fields directly; whoever changes a persisted field calls the matching save of DataMgr.
// The initial values below are the process-start values; the load of the save store then rebuilds the
// records and arrays from the save file or the first-start defaults.
//
// Contents
//   1. Switches and interlocks      5. Skills, panels and offline reward
//   2. Scenes and session           6. Calendars and achievements
//   3. Balances and incomes         7. Tutorial, mini-games, pictures, adverts, looks
//   4. Stats, job, home, vehicle    ResetForTests()
#include <array>
#include <cstdint>
#include <string>

#include "core/bignum/T_BigInteger.h"
#include "core/image/Image.h"
#include "core/state/BaseSkillStat.h"
#include "core/state/BaseStat.h"
#include "core/state/DEFINE.h"
#include "core/time/DateTime.h"

namespace Quellin::Global {

struct GLOBAL {
    // --- 1. Switches and interlocks ----------------------------------------------------------------
    static inline int32_t iDataVersion = 10200;  // layout version; not stored, no migration
    static inline bool bBGM = true;              // music switch
    static inline bool bSFX = true;              // sound effect switch
    static inline bool bNoti = true;             // reminder notifications wanted
    static inline bool bNotiSet = false;         // reminder scheduled
    static inline bool bLoading = false;
    static inline bool bTouch = true;       // double-press guard: buttons act only while set
    static inline bool bPopupShow = false;  // a popup is open: taps and panel buttons are ignored
    static inline bool bSlideShow = false;  // a slide panel is open
    static inline bool bSlideAni = false;   // a slide panel is animating

    // --- 2. Scenes and session ---------------------------------------------------------------------
    static inline std::string CurrentSceneName;
    static inline int32_t CurrentSceneIdx = 0;   // DEFINE::SCENE value
    static inline int32_t PreviousSceneIdx = 0;  // DEFINE::SCENE value
    static inline bool bFirst = true;            // this run found no save
    static inline std::string sResultData;
    static inline bool bAdReady = false;
    static inline core::Image ScreenShot;  // last capture, for sharing; empty = none
    static inline std::string sLocale;     // "Korean", "Russian", "Japanese", "German"; else English
    static inline int32_t iClientGroup = 0;
    static inline bool bFirstSession = false;

    // --- 3. Balances and incomes -------------------------------------------------------------------
    static inline T_BigInteger fEnergy;
    static inline T_BigInteger fMoney;
    static inline T_BigInteger TouchEnergy;   // energy per tap = MentalStat.fCurStat
    static inline T_BigInteger WaitEnergy;    // energy per minute = sum of MuscleStat[i].fCurStat
    static inline T_BigInteger WaitMoney;     // money per second, from the job
    static inline bool bEnergyStart = false;  // income routines started (once per process)
    static inline bool bMoneyStart = false;
    static inline T_BigInteger iMusclePoint;   // sum of (MuscleStat[i].iLevel - 1)
    static inline T_BigInteger iMuscleUpCost;  // written by an unused cost rule, never read

    // --- 4. Stats, job, home, vehicle --------------------------------------------------------------
    static inline std::array<Prj::Data::BaseStat, DEFINE::kMuscleCount> MuscleStat{};  // by MUSCLE_UP
    static inline Prj::Data::BaseStat MentalStat{};
    static inline int32_t iMentalLevel = 0;
    static inline int32_t MyJob = -1;                                // DEFINE::JOB value, -1 for none
    static inline std::array<bool, DEFINE::kJobCount> bJobUnlock{};  // jobs chosen at least once
    static inline int32_t iSelectBG = 0;                             // home in use; 0 gives no bonus
    // Home 0 is owned from the start; the load forces it too.
    static inline std::array<bool, DEFINE::MAX_HOME> bHomeUnlock{true};
    static inline int32_t iSelectVehicle = 0;  // -1 for none once loaded
    static inline std::array<bool, DEFINE::MAX_VEHICLE> bVehicleUnlock{};
    static inline int32_t iJewel = 0;
    static inline bool bFever = false;
    static inline float fFeverGauge = 0.0f;
    static inline float fFeverTime = 0.0f;

    // --- 5. Skills, panels and offline reward ------------------------------------------------------
    static inline std::array<Prj::Data::BaseSkillStat, DEFINE::kSkillCount> skills{};  // by SKILL
    static inline core::DateTime nowTime;                            // when the skills were last saved
    static inline std::array<bool, DEFINE::kSlideCount> bUpgrade{};  // per SLIDE: something affordable
    static inline core::DateTime tRewardTime;  // start of the absence the offline reward pays for
    static inline T_BigInteger biRewardMoney;
    static inline T_BigInteger biRewardEnergy;
    static inline bool bShowRewardPopup = false;
    static inline T_BigInteger biDailyCoin;

    // --- 6. Calendars and achievements -------------------------------------------------------------
    static inline int32_t iRewardDay = 0;
    static inline int32_t iRewardAllDay = 0;
    static inline bool bDailyRewardShow = true;
    static inline std::string sNowdate;  // "yyyy/MM/dd" of the last save
    static inline int32_t iEvtRewardDay = 0;
    static inline bool bEvtDailyRewardShow = false;
    static inline std::string sEvtNowdate;
    static inline int32_t iEvtRewardDay2 = 0;
    static inline bool bEvtDailyRewardShow2 = false;
    static inline std::string sEvtNowdate2;
    static inline bool bCrossPromo = true;
    static inline std::array<T_BigInteger, DEFINE::kAchievementCount> AchiveData{};  // by ACHIVEMENT
    static inline std::array<int32_t, DEFINE::kAchievementCount> AchiveLv{};         // tiers claimed

    // --- 7. Tutorial, mini-games, pictures, adverts, looks -----------------------------------------
    static inline bool bTuto = false;  // a tutorial step is on screen
    static inline bool bTutoCompleted = false;
    static inline std::array<bool, DEFINE::kTutorialStepCount> bTutoProcess{};
    static inline int32_t tutoIdx = 0;   // step overall
    static inline int32_t tutoIdx1 = 0;  // chapter
    static inline int32_t tutoIdx2 = 0;  // step within the chapter
    static inline int32_t iSelectMiniType = 0;
    static inline T_BigInteger miniScore;
    static inline int32_t miniJewel = 0;
    static inline bool bMiniStart = false;
    static inline std::array<core::DateTime, DEFINE::MINI_MAX> tMiniTime{};  // playable again at
    static inline std::array<int64_t, DEFINE::MINI_MAX> lMiniLeftTime{};     // seconds until playable
    static inline std::array<bool, DEFINE::MINI_MAX> bPlayMini{};
    static inline bool bLoadEnd = false;  // start-up waits for the load to finish
    static inline core::Image tFace;      // the player's face photo; empty = none
    static inline bool bFaceHave = false;
    static inline bool bShowInterstitial = false;
    static inline int32_t InterstitialCnt = 0;  // an even count before a counted press shows an advert
    static inline int32_t iSkinColorIdx = 0;    // into DEFINE::SKIN_COLOR
    static inline int32_t iHairColorIdx = 0;    // into DEFINE::HAIR_COLOR

    // Puts every field back to its process-start value above, so that tests and the headless harness
    // can start each run from a clean state without restarting the process. Not used by the game.
    static void ResetForTests();
};

}  // namespace Quellin::Global
