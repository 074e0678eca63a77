// The game state's start values, the reset that tests rely on, and the Init() of the two records.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "core/state/GLOBAL.h"

namespace {
using Prj::Data::BaseSkillStat;
using Prj::Data::BaseStat;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

// Compares against a T_BigInteger built from 0, so the check is on the whole number and not on a
// value narrowed to a built-in type.
bool IsZero(const T_BigInteger& v) {
    return v == T_BigInteger(0);
}
// Holds for a freshly constructed BaseStat and stops holding after Init(), which puts iLevel at 1.
// The MuscleStat and MentalStat checks rely on that difference to tell an untouched record from an
// initialised one.
bool IsUnset(const BaseStat& s) {
    return s.iLevel == 0 && IsZero(s.fCurStat) && IsZero(s.fPlusStat) && IsZero(s.fLevelUpCost) &&
           !s.bLevelUp;
}
// The skill overload also looks at the cooldown, the two state flags and the unlock time.
// BaseSkillStat::Init() leaves iLevel at 0 but keeps tUnlockTime, so a skill that has been through
// Init() counts as unset here if its unlock time is empty.
bool IsUnset(const BaseSkillStat& s) {
    return s.iLevel == 0 && IsZero(s.fCurStat) && IsZero(s.fPlusStat) && IsZero(s.fLevelUpCost) &&
           !s.bLevelUp && s.fCooltime == 0.0f && s.tUnlockTime.IsEmpty() && !s.bActive && !s.bCooldown;
}
// Stops at the first element that fails, so one changed element is enough to report a whole array
// as off. An empty range passes, which is why the array lengths are pinned by a test of their own.
template <typename A, typename P>
bool All(const A& arr, P pred) {
    for (const auto& v : arr)
        if (!pred(v)) return false;
    return true;
}
// Takes anything that can be iterated, so it serves both the whole arrays and the temporary span
// that the bHomeUnlock check passes in.
bool AllFalse(const auto& arr) {
    return All(arr, [](bool b) { return !b; });
}

// The names of the fields that do not hold their documented process-start value; empty when all do.
std::vector<std::string> FieldsOffStartValue() {
    // Names are collected in the order of the checks below, so front() in the failure messages is
    // the first field in this list that is off. The list is built in full rather than stopping
    // early, because the session test compares its size with kFieldCount.
    std::vector<std::string> off;
    auto check = [&](bool ok, const char* name) {
        if (!ok) off.emplace_back(name);
    };
    check(GLOBAL::iDataVersion == 10200, "iDataVersion");
    check(GLOBAL::bBGM, "bBGM");
    check(GLOBAL::bSFX, "bSFX");
    check(GLOBAL::bNoti, "bNoti");
    check(!GLOBAL::bNotiSet, "bNotiSet");
    check(!GLOBAL::bLoading, "bLoading");
    check(GLOBAL::bTouch, "bTouch");
    check(!GLOBAL::bPopupShow, "bPopupShow");
    check(!GLOBAL::bSlideShow, "bSlideShow");
    check(!GLOBAL::bSlideAni, "bSlideAni");
    check(GLOBAL::CurrentSceneName.empty(), "CurrentSceneName");
    check(GLOBAL::CurrentSceneIdx == 0, "CurrentSceneIdx");
    check(GLOBAL::PreviousSceneIdx == 0, "PreviousSceneIdx");
    check(GLOBAL::bFirst, "bFirst");
    check(GLOBAL::sResultData.empty(), "sResultData");
    check(!GLOBAL::bAdReady, "bAdReady");
    check(GLOBAL::ScreenShot.IsEmpty(), "ScreenShot");
    check(GLOBAL::sLocale.empty(), "sLocale");
    check(GLOBAL::iClientGroup == 0, "iClientGroup");
    check(!GLOBAL::bFirstSession, "bFirstSession");
    check(IsZero(GLOBAL::fEnergy), "fEnergy");
    check(IsZero(GLOBAL::fMoney), "fMoney");
    check(IsZero(GLOBAL::TouchEnergy), "TouchEnergy");
    check(IsZero(GLOBAL::WaitEnergy), "WaitEnergy");
    check(IsZero(GLOBAL::WaitMoney), "WaitMoney");
    check(!GLOBAL::bEnergyStart, "bEnergyStart");
    check(!GLOBAL::bMoneyStart, "bMoneyStart");
    check(IsZero(GLOBAL::iMusclePoint), "iMusclePoint");
    check(IsZero(GLOBAL::iMuscleUpCost), "iMuscleUpCost");
    // The lambda is needed because IsUnset is overloaded: the bare name would not let the template
    // deduce its predicate type. IsZero has a single form and can be passed by name, as the
    // AchiveData check does.
    check(All(GLOBAL::MuscleStat, [](const BaseStat& s) { return IsUnset(s); }), "MuscleStat");
    check(IsUnset(GLOBAL::MentalStat), "MentalStat");
    check(GLOBAL::iMentalLevel == 0, "iMentalLevel");
    // The start value is -1 and not 0, because 0 is itself a valid index into the job arrays.
    check(GLOBAL::MyJob == -1, "MyJob");
    check(AllFalse(GLOBAL::bJobUnlock), "bJobUnlock");
    check(GLOBAL::iSelectBG == 0, "iSelectBG");
    // Element 0 starts unlocked and the other 21 start locked. subspan(1) skips the first element,
    // so the check fails both when entry 0 is false and when a later entry is true.
    check(GLOBAL::bHomeUnlock[0] && AllFalse(std::span(GLOBAL::bHomeUnlock).subspan(1)), "bHomeUnlock");
    check(GLOBAL::iSelectVehicle == 0, "iSelectVehicle");
    check(AllFalse(GLOBAL::bVehicleUnlock), "bVehicleUnlock");
    check(GLOBAL::iJewel == 0, "iJewel");
    check(!GLOBAL::bFever, "bFever");
    check(GLOBAL::fFeverGauge == 0.0f, "fFeverGauge");
    check(GLOBAL::fFeverTime == 0.0f, "fFeverTime");
    check(All(GLOBAL::skills, [](const BaseSkillStat& s) { return IsUnset(s); }), "skills");
    check(GLOBAL::nowTime.IsEmpty(), "nowTime");
    check(AllFalse(GLOBAL::bUpgrade), "bUpgrade");
    check(GLOBAL::tRewardTime.IsEmpty(), "tRewardTime");
    check(IsZero(GLOBAL::biRewardMoney), "biRewardMoney");
    check(IsZero(GLOBAL::biRewardEnergy), "biRewardEnergy");
    check(!GLOBAL::bShowRewardPopup, "bShowRewardPopup");
    check(IsZero(GLOBAL::biDailyCoin), "biDailyCoin");
    check(GLOBAL::iRewardDay == 0, "iRewardDay");
    check(GLOBAL::iRewardAllDay == 0, "iRewardAllDay");
    check(GLOBAL::bDailyRewardShow, "bDailyRewardShow");
    check(GLOBAL::sNowdate.empty(), "sNowdate");
    check(GLOBAL::iEvtRewardDay == 0, "iEvtRewardDay");
    check(!GLOBAL::bEvtDailyRewardShow, "bEvtDailyRewardShow");
    check(GLOBAL::sEvtNowdate.empty(), "sEvtNowdate");
    check(GLOBAL::iEvtRewardDay2 == 0, "iEvtRewardDay2");
    check(!GLOBAL::bEvtDailyRewardShow2, "bEvtDailyRewardShow2");
    check(GLOBAL::sEvtNowdate2.empty(), "sEvtNowdate2");
    check(GLOBAL::bCrossPromo, "bCrossPromo");
    check(All(GLOBAL::AchiveData, IsZero), "AchiveData");
    check(All(GLOBAL::AchiveLv, [](int v) { return v == 0; }), "AchiveLv");
    check(!GLOBAL::bTuto, "bTuto");
    check(!GLOBAL::bTutoCompleted, "bTutoCompleted");
    check(AllFalse(GLOBAL::bTutoProcess), "bTutoProcess");
    check(GLOBAL::tutoIdx == 0, "tutoIdx");
    check(GLOBAL::tutoIdx1 == 0, "tutoIdx1");
    check(GLOBAL::tutoIdx2 == 0, "tutoIdx2");
    check(GLOBAL::iSelectMiniType == 0, "iSelectMiniType");
    check(IsZero(GLOBAL::miniScore), "miniScore");
    check(GLOBAL::miniJewel == 0, "miniJewel");
    check(!GLOBAL::bMiniStart, "bMiniStart");
    check(All(GLOBAL::tMiniTime, [](core::DateTime t) { return t.IsEmpty(); }), "tMiniTime");
    check(All(GLOBAL::lMiniLeftTime, [](int64_t v) { return v == 0; }), "lMiniLeftTime");
    check(AllFalse(GLOBAL::bPlayMini), "bPlayMini");
    check(!GLOBAL::bLoadEnd, "bLoadEnd");
    check(GLOBAL::tFace.IsEmpty(), "tFace");
    check(!GLOBAL::bFaceHave, "bFaceHave");
    check(!GLOBAL::bShowInterstitial, "bShowInterstitial");
    check(GLOBAL::InterstitialCnt == 0, "InterstitialCnt");
    check(GLOBAL::iSkinColorIdx == 0, "iSkinColorIdx");
    check(GLOBAL::iHairColorIdx == 0, "iHairColorIdx");
    return off;
}
// Must equal the number of check() calls above, one per field. A new field needs three edits
// together: a check() line, an assignment in PlayASession() that moves it off its start value, and
// this count raised by one. If the assignment is forgotten, the session test stops at its size
// comparison with 83 expected and 82 found.
constexpr size_t kFieldCount = 83;

// Taken during static initialisation, before any test can touch the state.
const std::vector<std::string> kOffAtProcessStart = FieldsOffStartValue();

// Moves every field away from its start value, the way a played session leaves the state.
void PlayASession() {
    // A single pixel is enough: the ScreenShot and tFace checks ask whether the image is empty,
    // not what it shows.
    const core::Image picture{1, 1, {1, 2, 3, 255}};
    const core::DateTime when = core::DateTime::FromCivil(2017, 12, 24, 10, 30);
    GLOBAL::iDataVersion = 1;
    // These flags start as true, so a session has to clear them. The flags that start as false are
    // set instead; writing the start value again would leave the field out of the count.
    GLOBAL::bBGM = GLOBAL::bSFX = GLOBAL::bNoti = false;
    GLOBAL::bNotiSet = GLOBAL::bLoading = true;
    GLOBAL::bTouch = false;
    GLOBAL::bPopupShow = GLOBAL::bSlideShow = GLOBAL::bSlideAni = true;
    GLOBAL::CurrentSceneName = "GameScene";
    GLOBAL::CurrentSceneIdx = 2;
    GLOBAL::PreviousSceneIdx = 3;
    GLOBAL::bFirst = false;
    GLOBAL::sResultData = "result";
    GLOBAL::bAdReady = true;
    GLOBAL::ScreenShot = picture;
    GLOBAL::sLocale = "German";
    GLOBAL::iClientGroup = 7;
    GLOBAL::bFirstSession = true;
    GLOBAL::fEnergy = GLOBAL::fMoney = GLOBAL::TouchEnergy = GLOBAL::WaitEnergy = GLOBAL::WaitMoney = 5;
    GLOBAL::bEnergyStart = GLOBAL::bMoneyStart = true;
    GLOBAL::iMusclePoint = GLOBAL::iMuscleUpCost = 9;
    // Init() is enough to move these records, since it raises iLevel from 0 to 1 even though the
    // numbers stay zero.
    for (auto& s : GLOBAL::MuscleStat) s.Init();
    GLOBAL::MentalStat.Init();
    GLOBAL::iMentalLevel = 4;
    GLOBAL::MyJob = 3;
    // Index 19 is the last of the 20 entries. Several arrays below are also changed at their last
    // element, such as bHomeUnlock[21], skills[3] and bTutoProcess[11], so a reset that ended one
    // element early would leave them off.
    GLOBAL::bJobUnlock[19] = true;
    GLOBAL::iSelectBG = 5;
    GLOBAL::bHomeUnlock[21] = true;
    GLOBAL::iSelectVehicle = -1;
    GLOBAL::bVehicleUnlock[0] = true;
    GLOBAL::iJewel = 100;
    GLOBAL::bFever = true;
    GLOBAL::fFeverGauge = 12.5f;
    GLOBAL::fFeverTime = 1.0f;
    // Sets iLevel directly instead of calling Init(), because Init() leaves a skill at level 0 and
    // the record would still count as unset.
    GLOBAL::skills[3].iLevel = 1;
    GLOBAL::nowTime = when;
    GLOBAL::bUpgrade[4] = true;
    GLOBAL::tRewardTime = when;
    GLOBAL::biRewardMoney = GLOBAL::biRewardEnergy = GLOBAL::biDailyCoin = 3;
    GLOBAL::bShowRewardPopup = true;
    GLOBAL::iRewardDay = GLOBAL::iRewardAllDay = 2;
    GLOBAL::bDailyRewardShow = false;
    GLOBAL::sNowdate = GLOBAL::sEvtNowdate = GLOBAL::sEvtNowdate2 = "2017/12/24";
    GLOBAL::iEvtRewardDay = GLOBAL::iEvtRewardDay2 = 1;
    GLOBAL::bEvtDailyRewardShow = GLOBAL::bEvtDailyRewardShow2 = true;
    GLOBAL::bCrossPromo = false;
    // The value is given as decimal digits because 14000000000000000000 is above the largest
    // signed 64-bit integer, 9223372036854775807.
    GLOBAL::AchiveData[21] = T_BigInteger("14000000000000000000", 10);
    GLOBAL::AchiveLv[0] = 5;
    GLOBAL::bTuto = GLOBAL::bTutoCompleted = true;
    GLOBAL::bTutoProcess[11] = true;
    GLOBAL::tutoIdx = GLOBAL::tutoIdx1 = GLOBAL::tutoIdx2 = 1;
    GLOBAL::iSelectMiniType = 3;
    GLOBAL::miniScore = 77;
    GLOBAL::miniJewel = 2;
    GLOBAL::bMiniStart = true;
    GLOBAL::tMiniTime[3] = when;
    GLOBAL::lMiniLeftTime[0] = 3600;
    GLOBAL::bPlayMini[1] = true;
    GLOBAL::bLoadEnd = true;
    GLOBAL::tFace = picture;
    GLOBAL::bFaceHave = GLOBAL::bShowInterstitial = true;
    GLOBAL::InterstitialCnt = 3;
    GLOBAL::iSkinColorIdx = 1;
    GLOBAL::iHairColorIdx = 4;
}

// The state is static and shared by the whole process, so each test of this fixture puts it back
// when it ends. gtest runs TearDown() even after a failed ASSERT in the test body, so a session
// that was cut short does not leak into the next test.
class GlobalState : public ::testing::Test {
protected:
    void TearDown() override { GLOBAL::ResetForTests(); }
};

// Looks at the snapshot and not at the live fields: by the time this test runs, another test's
// TearDown() may already have reset the state, which would hide a wrong initial value. The
// streamed front() is evaluated on failure alone, when the list has at least one name.
TEST_F(GlobalState, ProcessStartsWithTheDocumentedValues) {
    EXPECT_TRUE(kOffAtProcessStart.empty()) << "first: " << kOffAtProcessStart.front();
}

TEST_F(GlobalState, ResetRestoresEveryFieldAfterASession) {
    PlayASession();
    // Every field was moved, so the reset below is checked for each one of them.
    ASSERT_EQ(FieldsOffStartValue().size(), kFieldCount);
    // Called here as well as in TearDown(), because the result has to be inspected before the test
    // ends.
    GLOBAL::ResetForTests();
    const auto off = FieldsOffStartValue();
    EXPECT_TRUE(off.empty()) << off.size() << " left, first: " << off.front();
}

// PlayASession() writes to fixed indexes such as bJobUnlock[19] and AchiveData[21], so shortening
// one of these arrays means changing the session code too.
TEST_F(GlobalState, ArraysHaveTheLengthsTheLoadFills) {
    EXPECT_EQ(GLOBAL::MuscleStat.size(), 9u);
    EXPECT_EQ(GLOBAL::bJobUnlock.size(), 20u);
    EXPECT_EQ(GLOBAL::bHomeUnlock.size(), 22u);
    EXPECT_EQ(GLOBAL::bVehicleUnlock.size(), 22u);
    EXPECT_EQ(GLOBAL::skills.size(), 4u);
    EXPECT_EQ(GLOBAL::bUpgrade.size(), 5u);
    EXPECT_EQ(GLOBAL::AchiveData.size(), 22u);
    EXPECT_EQ(GLOBAL::AchiveLv.size(), 22u);
    EXPECT_EQ(GLOBAL::bTutoProcess.size(), 12u);
    EXPECT_EQ(GLOBAL::tMiniTime.size(), 4u);
    EXPECT_EQ(GLOBAL::lMiniLeftTime.size(), 4u);
    EXPECT_EQ(GLOBAL::bPlayMini.size(), 4u);
}

// Each member first gets a value that differs from the expected result, so an Init() that skipped
// one would fail here. The current stat is a 20-digit number beyond 64 bits, which has to be
// cleared as a whole.
TEST(StatRecords, BaseStatInitStartsAtLevelOneWithZeroNumbers) {
    BaseStat stat;
    stat.iLevel = 57;
    stat.fCurStat = T_BigInteger("98765432109876543210", 10);
    stat.fPlusStat = 12;
    stat.fLevelUpCost = 34;
    stat.bLevelUp = true;
    stat.Init();
    EXPECT_EQ(stat.iLevel, 1);
    EXPECT_TRUE(IsZero(stat.fCurStat));
    EXPECT_TRUE(IsZero(stat.fPlusStat));
    EXPECT_TRUE(IsZero(stat.fLevelUpCost));
    EXPECT_FALSE(stat.bLevelUp);
}

// Unlike BaseStat, a skill goes back to level 0 and not 1. tUnlockTime is the one member that
// Init() leaves alone, so code that wants it empty has to clear it separately.
TEST(StatRecords, BaseSkillStatInitLocksAndIdlesButKeepsTheUnlockTime) {
    const core::DateTime unlocked = core::DateTime::FromCivil(2018, 1, 2, 3, 4, 5);
    BaseSkillStat skill;
    skill.iLevel = 10;
    skill.fCurStat = skill.fPlusStat = skill.fLevelUpCost = 99;
    skill.bLevelUp = skill.bActive = skill.bCooldown = true;
    skill.fCooltime = 1800.0f;
    skill.tUnlockTime = unlocked;
    skill.Init();
    EXPECT_EQ(skill.iLevel, 0);
    EXPECT_TRUE(IsZero(skill.fCurStat));
    EXPECT_TRUE(IsZero(skill.fPlusStat));
    EXPECT_TRUE(IsZero(skill.fLevelUpCost));
    EXPECT_FALSE(skill.bLevelUp);
    EXPECT_EQ(skill.fCooltime, 0.0f);
    EXPECT_FALSE(skill.bActive);
    EXPECT_FALSE(skill.bCooldown);
    EXPECT_EQ(skill.tUnlockTime, unlocked);
}

// A new BaseStat is at level 0, which differs from the level 1 that Init() gives, so construction
// does not replace the call to Init().
TEST(StatRecords, NewRecordsAreEmptyUntilInit) {
    EXPECT_TRUE(IsUnset(BaseStat{}));
    EXPECT_TRUE(IsUnset(BaseSkillStat{}));
}

}  // namespace
