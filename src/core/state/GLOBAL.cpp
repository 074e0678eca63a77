#include "core/state/GLOBAL.h"

namespace Quellin::Global {

// Mirrors the initializers in GLOBAL.h field by field, in the same order; the state tests compare the
// two so that a field added there and forgotten here is caught.
void GLOBAL::ResetForTests() {
    // 1. Switches and interlocks
    iDataVersion = 10200;
    bBGM = true;
    bSFX = true;
    bNoti = true;
    bNotiSet = false;
    bLoading = false;
    bTouch = true;
    bPopupShow = false;
    bSlideShow = false;
    bSlideAni = false;

    // 2. Scenes and session
    CurrentSceneName.clear();
    CurrentSceneIdx = 0;
    PreviousSceneIdx = 0;
    bFirst = true;
    sResultData.clear();
    bAdReady = false;
    ScreenShot = core::Image{};
    sLocale.clear();
    iClientGroup = 0;
    bFirstSession = false;

    // 3. Balances and incomes
    fEnergy = T_BigInteger();
    fMoney = T_BigInteger();
    TouchEnergy = T_BigInteger();
    WaitEnergy = T_BigInteger();
    WaitMoney = T_BigInteger();
    bEnergyStart = false;
    bMoneyStart = false;
    iMusclePoint = T_BigInteger();
    iMuscleUpCost = T_BigInteger();

    // 4. Stats, job, home, vehicle
    MuscleStat = {};
    MentalStat = Prj::Data::BaseStat{};
    iMentalLevel = 0;
    MyJob = -1;
    bJobUnlock = {};
    iSelectBG = 0;
    bHomeUnlock = {true};
    iSelectVehicle = 0;
    bVehicleUnlock = {};
    iJewel = 0;
    bFever = false;
    fFeverGauge = 0.0f;
    fFeverTime = 0.0f;

    // 5. Skills, panels and offline reward
    skills = {};
    nowTime = core::DateTime{};
    bUpgrade = {};
    tRewardTime = core::DateTime{};
    biRewardMoney = T_BigInteger();
    biRewardEnergy = T_BigInteger();
    bShowRewardPopup = false;
    biDailyCoin = T_BigInteger();

    // 6. Calendars and achievements
    iRewardDay = 0;
    iRewardAllDay = 0;
    bDailyRewardShow = true;
    sNowdate.clear();
    iEvtRewardDay = 0;
    bEvtDailyRewardShow = false;
    sEvtNowdate.clear();
    iEvtRewardDay2 = 0;
    bEvtDailyRewardShow2 = false;
    sEvtNowdate2.clear();
    bCrossPromo = true;
    AchiveData = {};
    AchiveLv = {};

    // 7. Tutorial, mini-games, pictures, adverts, looks
    bTuto = false;
    bTutoCompleted = false;
    bTutoProcess = {};
    tutoIdx = 0;
    tutoIdx1 = 0;
    tutoIdx2 = 0;
    iSelectMiniType = 0;
    miniScore = T_BigInteger();
    miniJewel = 0;
    bMiniStart = false;
    tMiniTime = {};
    lMiniLeftTime = {};
    bPlayMini = {};
    bLoadEnd = false;
    tFace = core::Image{};
    bFaceHave = false;
    bShowInterstitial = false;
    InterstitialCnt = 0;
    iSkinColorIdx = 0;
    iHairColorIdx = 0;
}

}  // namespace Quellin::Global
