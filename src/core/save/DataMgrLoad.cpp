#include "core/save/DataMgr.h"

// The load of DataMgr.
// Contents
//   1. LoadData: guard, first start, damaged file
//   2. The state before reading
//   3. Reading an existing save, in its order
//   4. Replays and skill catch-up
//   5. Calendars

#include "core/log/Log.h"
#include "core/save/BonusCalendar.h"
#include "core/save/LevelStep.h"
#include "core/save/SaveError.h"
#include "core/save/SaveKeys.h"
#include "core/state/GLOBAL.h"
#include "core/time/WallClock.h"

namespace Quellin::Manager {

using Prj::Data::BaseSkillStat;
using Prj::Data::BaseStat;
using Prj::Data::LevelStep;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Transaction = core::SaveStore::Transaction;
namespace K = SaveKeys;

namespace {

// Stored values that index the tables: out of range they are damage, not data.
int32_t InRange(int32_t value, int32_t low, int32_t high, std::string_view key) {
    if (value < low || value > high)
        throw core::SaveError("stored " + std::string(key) + " " + std::to_string(value) + " out of range");
    return value;
}

struct DepthScope {
    explicit DepthScope(int& depth) : depth_(depth) { ++depth_; }
    ~DepthScope() { --depth_; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;
    int& depth_;
};

BaseStat CheckedStat(BaseStat stat, std::string_view key) {
    if (!LevelStep::IsReplayableLevel(stat.iLevel))
        throw core::SaveError("stored " + std::string(key) + " level " + std::to_string(stat.iLevel) +
                              " out of range");
    return stat;
}

}  // namespace

// --- 1. LoadData ------------------------------------------------------------------------------------------

void DataMgr::LoadData(bool /*bReset*/) {
    GLOBAL::bLoadEnd = false;
    damagedCopy_.clear();
    const core::DateTime now = core::WallClock::CurrentNow();
    ResetState();

    bool hasSave = false;
    bool damaged = false;
    try {
        // One read snapshot for the whole load; the writes it makes (options, opened mini-games) join it,
        // and their failures reach this guard.
        const DepthScope nested(writeDepth_);
        Transaction t(store_);
        store_.Verify();
        LoadOption();
        hasSave = store_.Exists(K::GAMESAVEDATA);
        if (hasSave) ReadSave(now);
        t.Commit();
    } catch (const std::exception& e) {
        core::Log::Debug(std::string("load err : ") + e.what());
        damaged = true;
    }

    try {
        if (damaged) {
            SetAsideDamagedFile();
            // The fresh file keeps at least the sound switches of this run.
            SaveOption();
        } else if (!hasSave) {
            FirstStart(now);
        }
    } catch (const std::exception& e) {
        // The game goes on without a save; the next save tries again.
        core::Log::Error(std::string("save: cannot write the save: ") + e.what());
    }
    GLOBAL::bLoadEnd = true;
}

void DataMgr::SetAsideDamagedFile() {
    if (store_.IsInMemory()) return;
    try {
        damagedCopy_ = store_.SetAside(core::WallClock::CurrentNow());
        if (!damagedCopy_.empty())
            core::Log::Warn("save: damaged save kept as " + damagedCopy_ + "; saving to a fresh " +
                            store_.Path());
    } catch (const core::SaveError& e) {
        core::Log::Error(std::string("save: ") + e.what());
    }
}

void DataMgr::FirstStart(core::DateTime now) {
    GLOBAL::iSelectVehicle = -1;
    GLOBAL::bFirst = true;
    GLOBAL::bTutoProcess.fill(false);
    GLOBAL::tMiniTime.fill(now);
    GLOBAL::bPlayMini.fill(true);
    GLOBAL::sNowdate = now.ToDateString();
    GLOBAL::iRewardAllDay = GLOBAL::iRewardDay = 0;
    GLOBAL::bDailyRewardShow = false;
    GLOBAL::iEvtRewardDay = 0;
    GLOBAL::sEvtNowdate = "111111";
    GLOBAL::bEvtDailyRewardShow = false;
    GLOBAL::iEvtRewardDay2 = 0;
    GLOBAL::sEvtNowdate2 = "111111";
    GLOBAL::bEvtDailyRewardShow2 = false;
    GLOBAL::iSkinColorIdx = 1;
    GLOBAL::iHairColorIdx = 4;
    SaveData();
}

// --- 2. The state before reading --------------------------------------------------------------------------

void DataMgr::ResetState() {
    GLOBAL::tMiniTime.fill(core::DateTime{});
    GLOBAL::lMiniLeftTime.fill(0);
    GLOBAL::bPlayMini.fill(false);
    for (BaseStat& s : GLOBAL::MuscleStat) s.Init();
    GLOBAL::MentalStat.Init();
    GLOBAL::bUpgrade.fill(false);
    GLOBAL::bJobUnlock.fill(false);
    GLOBAL::fEnergy = GLOBAL::fMoney = GLOBAL::iMusclePoint = 0;
    GLOBAL::WaitEnergy = GLOBAL::WaitMoney = GLOBAL::TouchEnergy = 0;
    for (BaseSkillStat& s : GLOBAL::skills) {
        s = BaseSkillStat{};
        s.Init();
    }
    GLOBAL::AchiveData.fill(T_BigInteger(0));
    GLOBAL::AchiveLv.fill(0);
    GLOBAL::bHomeUnlock.fill(false);
    GLOBAL::bHomeUnlock[0] = true;
    GLOBAL::bVehicleUnlock.fill(false);
    GLOBAL::bTutoProcess.fill(false);
}

// --- 3. Reading an existing save
// ----------------------------------------------------------------------------

void DataMgr::ReadSave(core::DateTime now) {
    GLOBAL::bFirst = store_.LoadBool(K::bFirst, true);
    GLOBAL::bTutoCompleted = store_.LoadBool(K::bTutoCompleted, false);
    GLOBAL::tutoIdx = store_.LoadInt(K::tutoIdx, 0);
    GLOBAL::tutoIdx1 = store_.LoadInt(K::tutoIdx1, 0);
    GLOBAL::tutoIdx2 = store_.LoadInt(K::tutoIdx2, 0);
    for (size_t i = 0; i < DEFINE::kTutorialStepCount; ++i)
        GLOBAL::bTutoProcess[i] = store_.LoadBool(K::Indexed(K::bTutoProcess, i), false);

    for (size_t i = 0; i < DEFINE::MINI_MAX; ++i) {
        GLOBAL::tMiniTime[i] = store_.LoadDateTime(K::Indexed(K::tMiniTime, i), now);
        GLOBAL::bPlayMini[i] = store_.LoadBool(K::Indexed(K::bPlayMini, i), true);
    }
    LoadMiniTime();

    GLOBAL::iJewel = store_.LoadInt(K::iJewel, 0);
    GLOBAL::nowTime = store_.LoadDateTime(K::nowTime, now);
    const auto colours = static_cast<int32_t>(DEFINE::SKIN_COLOR.size());
    GLOBAL::iSkinColorIdx = InRange(store_.LoadInt(K::iSkinColorIdx, 1), 0, colours - 1, K::iSkinColorIdx);
    const auto hairs = static_cast<int32_t>(DEFINE::HAIR_COLOR.size());
    GLOBAL::iHairColorIdx = InRange(store_.LoadInt(K::iHairColorIdx, 4), 0, hairs - 1, K::iHairColorIdx);

    for (size_t i = 0; i < DEFINE::kMuscleCount; ++i) {
        const std::string key = K::Indexed(K::MuscleStat, i);
        if (store_.Exists(key)) GLOBAL::MuscleStat[i] = CheckedStat(store_.LoadStat(key), key);
    }
    SetMuscleStat();

    for (size_t i = 0; i < DEFINE::kAchievementCount; ++i) {
        const std::string key = K::Indexed(K::AchiveData, i);
        if (!store_.Exists(key)) continue;
        GLOBAL::AchiveData[i] = store_.LoadBigInteger(key);
        // No default: a counter without its claimed tiers is a damaged save.
        GLOBAL::AchiveLv[i] = store_.LoadInt(K::Indexed(K::AchiveLv, i));
    }

    for (size_t i = 0; i < DEFINE::kSkillCount; ++i) {
        const std::string key = K::Indexed(K::skills, i);
        if (!store_.Exists(key)) continue;
        BaseSkillStat skill = store_.LoadSkillStat(key);
        InRange(skill.iLevel, 0, DEFINE::SKILL_MAX, key);
        GLOBAL::skills[i] = skill;
    }
    SetSkill();

    if (store_.Exists(K::MentalStat))
        GLOBAL::MentalStat = CheckedStat(store_.LoadStat(K::MentalStat), K::MentalStat);
    SetMental();

    for (size_t i = 0; i < DEFINE::kJobCount; ++i)
        GLOBAL::bJobUnlock[i] = store_.LoadBool(K::Indexed(K::bJobUnlock, i), false);
    for (size_t i = 0; i < DEFINE::MAX_HOME; ++i)
        GLOBAL::bHomeUnlock[i] = store_.LoadBool(K::Indexed(K::bHomeUnlock, i), false);
    GLOBAL::bHomeUnlock[0] = true;
    GLOBAL::iSelectBG = InRange(store_.LoadInt(K::iSelectBG, 0), 0, DEFINE::MAX_HOME - 1, K::iSelectBG);
    for (size_t i = 0; i < DEFINE::MAX_VEHICLE; ++i)
        GLOBAL::bVehicleUnlock[i] = store_.LoadBool(K::Indexed(K::bVehicleUnlock, i), false);
    GLOBAL::iSelectVehicle =
        InRange(store_.LoadInt(K::iSelectVehicle, -1), -1, DEFINE::MAX_VEHICLE - 1, K::iSelectVehicle);
    GLOBAL::MyJob =
        InRange(store_.LoadInt(K::MyJob, -1), -1, static_cast<int32_t>(DEFINE::kJobCount) - 1, K::MyJob);

    GLOBAL::fEnergy = store_.LoadBigInteger(K::fEnergy, 0);
    GLOBAL::fMoney = store_.LoadBigInteger(K::fMoney, 0);
    GLOBAL::WaitMoney = store_.LoadBigInteger(K::WaitMoney, 0);
    GLOBAL::iRewardDay = store_.LoadInt(K::iRewardDay, 0);
    GLOBAL::iRewardAllDay = store_.LoadInt(K::iRewardAllDay, 0);

    ReadCalendars(now);
}

// --- 4. Replays and skill catch-up
// --------------------------------------------------------------------------

void DataMgr::SetMuscleStat() {
    GLOBAL::WaitEnergy = 0;
    GLOBAL::iMusclePoint = 0;
    for (BaseStat& stat : GLOBAL::MuscleStat) {
        LevelStep::ReplayMuscle(stat);
        GLOBAL::WaitEnergy += stat.fCurStat;
        GLOBAL::iMusclePoint += stat.iLevel - 1;
    }
}

void DataMgr::SetMental() {
    LevelStep::ReplayMental(GLOBAL::MentalStat);
    GLOBAL::TouchEnergy = GLOBAL::MentalStat.fCurStat;
}

void DataMgr::SetSkill() {
    const auto elapsed = static_cast<float>(core::WallClock::CurrentNow().TotalSecondsSince(GLOBAL::nowTime));
    for (size_t i = 0; i < DEFINE::kSkillCount; ++i) {
        if (!store_.Exists(K::Indexed(K::skills, i))) continue;
        BaseSkillStat& s = GLOBAL::skills[i];
        if (s.bActive && s.bCooldown) {
            s.fCooltime -= elapsed;
            if (s.fCooltime < 0) s.bCooldown = s.bActive = false;
        } else if (s.bActive) {
            s.fCooltime -= elapsed;
            if (s.fCooltime < 0) {
                // The overshoot of the effect is taken from the cool-down.
                s.fCooltime += DEFINE::fSkillCoolTime[i];
                if (s.fCooltime < 0)
                    s.bCooldown = s.bActive = false;
                else
                    s.bCooldown = true;
            }
        } else if (s.bCooldown) {
            s.fCooltime = 0;
            s.bCooldown = s.bActive = false;
        }
    }
}

// --- 5. Calendars
// ---------------------------------------------------------------------------------------------

void DataMgr::ReadCalendars(core::DateTime now) {
    GLOBAL::sNowdate = store_.LoadString(K::sNowdate, now.ToDateString());
    GLOBAL::bDailyRewardShow = BonusCalendar::ShowDaily(GLOBAL::sNowdate, now);

    GLOBAL::iEvtRewardDay = store_.LoadInt(K::iEvtRewardDay, 0);
    GLOBAL::sEvtNowdate = store_.LoadString(K::sEvtNowdate, "11111111");
    GLOBAL::bEvtDailyRewardShow = BonusCalendar::ShowEvent1(GLOBAL::sEvtNowdate, GLOBAL::iEvtRewardDay, now);

    GLOBAL::iEvtRewardDay2 = store_.LoadInt(K::iEvtRewardDay2, 0);
    GLOBAL::sEvtNowdate2 = store_.LoadString(K::sEvtNowdate2, "11111111");
    core::Log::Debug("GLOBAL.iEvtRewardDay2:" + std::to_string(GLOBAL::iEvtRewardDay2));
    core::Log::Debug("GLOBAL.sEvtNowdate2:" + GLOBAL::sEvtNowdate2);
    GLOBAL::bEvtDailyRewardShow2 =
        BonusCalendar::ShowEvent2(GLOBAL::sEvtNowdate2, GLOBAL::iEvtRewardDay2, now);
}

}  // namespace Quellin::Manager
