/*
 * Fills GLOBAL from the save and then decides what has to be written back. LoadData drives it:
 * ReadWithRetries repeats ReadOnce until the file is read, found damaged or given up as locked,
 * and the LoadOutcome it returns picks the branch that follows. Values come through a KeyReader
 * that counts bad ones in rejected_, and a count above zero makes LoadData write the repaired game
 * once the read snapshot has ended. Order matters throughout: the state is reset before reading,
 * levels are read before their replay, nowTime before the skill catch-up, and clockFloor_ before
 * the calendars.
 */
#include "core/save/DataMgr.h"

#include <limits>

// The load of DataMgr.
// Contents
//   1. LoadData: retries while locked, first start, repaired or damaged file
//   2. The state before reading
//   3. Reading an existing save, in its order
//   4. Replays and skill catch-up
//   5. Calendars

#include "core/log/Log.h"
#include "core/save/BonusCalendar.h"
#include "core/save/KeyReader.h"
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

// Passed to KeyReader::Stat as its check, so the throw is caught there: the record counts as
// rejected and the stat keeps the state Init gave it. Without this test the replays would be
// handed a level they cannot run through.
void CheckLevel(const BaseStat& stat) {
    if (!LevelStep::IsReplayableLevel(stat.iLevel))
        throw core::SaveError("level " + std::to_string(stat.iLevel) + " out of range");
}

}  // namespace

// --- 1. LoadData ------------------------------------------------------------------------------------------

void DataMgr::LoadData(bool /*bReset*/) {
    GLOBAL::bLoadEnd = false;
    damagedCopy_.clear();
    // Taken once, so that missing times, the first-start dates and the calendar checks of one load
    // all use the same moment, even when waiting for a lock takes long.
    const core::DateTime now = core::WallClock::CurrentNow();
    const LoadOutcome o = ReadWithRetries(now);

    try {
        if (o.locked) {
            // Nothing of this run may land on the file the other program holds.
            store_.SwitchToMemory();
            // A try that the lock cut short may have filled part of GLOBAL; FirstStart sets only
            // some fields and relies on the rest being reset.
            ResetState();
            FirstStart(now);
        } else if (o.damaged) {
            // The picture and the notification switches live in the same file: keep what reads.
            LoadPicture();
            LoadPushNoti();
            // From here the reads above can no longer be repeated from the old file, so the saves
            // that follow write what is held in GLOBAL.
            SetAsideDamagedFile();
            if (o.hasSave)
                SaveRecovered(o.rewardTime);
            else
                FirstStart(now);
            SaveOption();
            SavePicture();
            SavePushNoti();
        } else {
            if (!o.hasSave)
                FirstStart(now);
            else if (rejected_ > 0)
                // What was read goes back at once, so the file holds no bad value and a quit before
                // the first autosave keeps the game.
                SaveRecovered(o.rewardTime);
            else if (pendingMini_)
                SaveMiniTime();
            // Stands apart from the chain above because options are loaded even when there is no
            // game save, so they can need writing after a first start too.
            if (pendingOption_ || rejected_ > 0) SaveOption();
        }
    } catch (const std::exception& e) {
        // The game goes on without a save; the next save tries again.
        core::Log::Error(std::string("save: cannot write the save: ") + e.what());
    }
    if (store_.IsReadOnly())
        core::Log::Error("save: " + store_.Path() +
                         " cannot be written (read-only); this run's progress is not kept");
    GLOBAL::bLoadEnd = true;
}

// Each try starts from scratch: state, counters and outcome are cleared, so nothing half read
// before a lock mixes with the next try. With loadAttempts_ at 10, tries 1 to 9 can each be
// followed by a wait and a reopen, and a lock met on the tenth ends the loop with locked set.
DataMgr::LoadOutcome DataMgr::ReadWithRetries(core::DateTime now) {
    for (int attempt = 1;; ++attempt) {
        ResetState();
        rejected_ = 0;
        pendingOption_ = pendingMini_ = false;
        LoadOutcome o;
        // Must be false again on each way out, including the catch, because LoadData starts
        // writing as soon as this returns.
        loading_ = true;
        try {
            ReadOnce(now, o);
            loading_ = false;
            return o;
        } catch (const core::SaveError& e) {
            loading_ = false;
            if (e.kind() != core::SaveError::Kind::Locked) {
                core::Log::Debug(std::string("load err : ") + e.what());
                // ReadOnce fills o through a reference, so a hasSave set before the throw
                // survives, and LoadData then keeps the values read up to that point.
                o.damaged = true;
                return o;
            }
            if (attempt >= loadAttempts_) {
                core::Log::Error("save: " + store_.Path() + " is still locked by another program (" +
                                 e.what() + "); this run plays without saving and leaves the file as it is");
                o.locked = true;
                return o;
            }
            core::Log::Warn("save: " + store_.Path() + " is locked by another program (" + e.what() +
                            "); waiting");
            // Called before Reopen, so a lock released inside the callback is already gone when
            // the file is opened again.
            if (onLoadRetry_) onLoadRetry_(attempt);
            store_.Reopen();
        }
    }
}

void DataMgr::ReadOnce(core::DateTime now, LoadOutcome& o) {
    if (!store_.IsOpen()) {
        // A lock is thrown so that the retry loop handles it. Other faults return as damaged with
        // hasSave still false, which leads LoadData to a first start.
        if (store_.OpenFault() == core::SaveError::Kind::Locked)
            throw core::SaveError(store_.OpenError(), core::SaveError::Kind::Locked);
        core::Log::Debug("load err : " + store_.OpenError());
        o.damaged = true;
        return;
    }
    if (!store_.OpenNote().empty()) core::Log::Warn("save: " + store_.OpenNote() + "; starting a new game");
    // One read snapshot for the whole load; the writes it needs wait until it is over.
    Transaction t(store_, false);
    try {
        store_.Verify();
    } catch (const core::SaveError& e) {
        // A lock says nothing about the contents, so it goes to the retry loop instead of marking
        // the file damaged.
        if (e.kind() == core::SaveError::Kind::Locked) throw;
        // Damaged, but most pages may still read: keep what does before the file goes aside.
        core::Log::Debug(std::string("load err : ") + e.what());
        o.damaged = true;
    }
    core::KeyReader read(store_, rejected_);
    LoadOption(read);
    // This key alone decides whether there is a game to load; without it only the options have
    // been read and LoadData makes a first start.
    o.hasSave = read.Has(K::GAMESAVEDATA);
    if (o.hasSave) {
        ReadSave(now, read);
        // Stays empty when the key is missing, so SaveRecovered can tell "never stored" from a
        // time. A stored but unreadable time becomes now.
        if (read.Has(K::tRewardTime)) o.rewardTime = read.Time(K::tRewardTime, now);
    }
    // Skipped for a file already known to be damaged, since that one is moved aside and not
    // written over.
    if (rejected_ > 0 && !o.damaged) {
        // Bad values are about to be written over; a file whose keys are not unique would keep them.
        try {
            store_.Verify(true);
        } catch (const core::SaveError& e) {
            if (e.kind() == core::SaveError::Kind::Locked) throw;
            core::Log::Debug(std::string("load err : ") + e.what());
            o.damaged = true;
        }
    }
    t.Commit();
}

void DataMgr::SetAsideDamagedFile() {
    if (store_.IsInMemory()) return;
    try {
        // An empty result means no copy was kept, and DamagedCopy() then stays empty. A failure is
        // only logged, so the saves in LoadData still run.
        damagedCopy_ = store_.SetAside(core::WallClock::CurrentNow());
        if (!damagedCopy_.empty())
            core::Log::Warn("save: damaged save kept as " + damagedCopy_ + "; saving to a fresh " +
                            store_.Path());
    } catch (const core::SaveError& e) {
        core::Log::Error(std::string("save: ") + e.what());
    }
}

// Sets only what differs from the reset state or is not covered by it, so ResetState has to run
// first. The vehicle, skin and hair values equal the fallbacks in ReadSave; change them together,
// or a missing key would load differently from a new game.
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
    // Default times mark the timers as not yet set; FirstStart and ReadSave then fill in now or
    // the stored value.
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
    // Home 0 is owned from the start, which keeps the default background index 0 valid.
    GLOBAL::bHomeUnlock[0] = true;
    GLOBAL::bVehicleUnlock.fill(false);
    GLOBAL::bTutoProcess.fill(false);
    // Cleared for each try, so that SetSkill does not age a skill whose record was not read this
    // time.
    skillRead_.fill(false);
    clockFloor_ = core::DateTime{};
}

// --- 3. Reading an existing save
// ----------------------------------------------------------------------------

void DataMgr::ReadSave(core::DateTime now, core::KeyReader& read) {
    // Every full save stores the reward time, and it never moves backwards: the latest moment saved.
    clockFloor_ = read.Time(K::tRewardTime, core::DateTime{});
    GLOBAL::bFirst = read.Bool(K::bFirst, true);
    GLOBAL::bTutoCompleted = read.Bool(K::bTutoCompleted, false);
    GLOBAL::tutoIdx = read.Int(K::tutoIdx, 0);
    GLOBAL::tutoIdx1 = read.Int(K::tutoIdx1, 0);
    GLOBAL::tutoIdx2 = read.Int(K::tutoIdx2, 0);
    for (size_t i = 0; i < DEFINE::kTutorialStepCount; ++i)
        GLOBAL::bTutoProcess[i] = read.Bool(K::Indexed(K::bTutoProcess, i), false);

    // A timer without a stored time starts at now and is playable. Both arrays have to be filled
    // before LoadMiniTime works on them.
    for (size_t i = 0; i < DEFINE::MINI_MAX; ++i) {
        GLOBAL::tMiniTime[i] = read.Time(K::Indexed(K::tMiniTime, i), now);
        GLOBAL::bPlayMini[i] = read.Bool(K::Indexed(K::bPlayMini, i), true);
    }
    LoadMiniTime();

    GLOBAL::iJewel = read.Int(K::iJewel, 0);
    // The upper bound is the largest value the type holds, so the range check on these counters
    // turns away only negative numbers.
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    GLOBAL::iStatPlaySeconds = read.Int(K::STAT_PLAY_SECONDS, 0, 0, kMost);
    GLOBAL::iStatFevers = read.Int(K::STAT_FEVERS, 0, 0, kMost);
    GLOBAL::iStatPurchases = read.Int(K::STAT_PURCHASES, 0, 0, kMost);
    GLOBAL::fStatTopEnergy = read.Big(K::STAT_TOP_ENERGY, 0);
    GLOBAL::fStatTopMoney = read.Big(K::STAT_TOP_MONEY, 0);
    GLOBAL::iStatMinigames = read.Int(K::STAT_MINIGAMES, 0, 0, kMost);
    GLOBAL::iStatMatches = read.Int(K::STAT_MATCHES, 0, 0, kMost);
    // SetSkill measures the time away from this value, so it has to be read before the skills are
    // caught up.
    GLOBAL::nowTime = read.Time(K::nowTime, now);
    // The bounds follow the table sizes, so a stored index past the end gives the fallback. The
    // fallbacks 1 and 4 must lie inside the tables, or a missing key would itself count as out of
    // range.
    const auto colours = static_cast<int32_t>(DEFINE::SKIN_COLOR.size());
    GLOBAL::iSkinColorIdx = read.Int(K::iSkinColorIdx, 1, 0, colours - 1);
    const auto hairs = static_cast<int32_t>(DEFINE::HAIR_COLOR.size());
    GLOBAL::iHairColorIdx = read.Int(K::iHairColorIdx, 4, 0, hairs - 1);

    for (size_t i = 0; i < DEFINE::kMuscleCount; ++i) {
        if (auto stat = read.Stat(K::Indexed(K::MuscleStat, i), CheckLevel)) GLOBAL::MuscleStat[i] = *stat;
    }
    SetMuscleStat();

    for (size_t i = 0; i < DEFINE::kAchievementCount; ++i) {
        const std::string key = K::Indexed(K::AchiveData, i);
        // A missing counter is no fault: counter and tiers keep the zeros from ResetState and
        // nothing is counted as rejected.
        if (!read.Has(key)) continue;
        GLOBAL::AchiveData[i] = read.Big(key, 0);
        // A counter without its claimed tiers: the tiers start from none (claimable again).
        const std::string level = K::Indexed(K::AchiveLv, i);
        if (!read.Has(level)) read.Reject(level, "missing beside " + key);
        GLOBAL::AchiveLv[i] = read.Int(level, 0);
    }

    for (size_t i = 0; i < DEFINE::kSkillCount; ++i) {
        const auto skill = read.SkillStat(K::Indexed(K::skills, i), [](const BaseSkillStat& s) {
            if (s.iLevel < 0 || s.iLevel > DEFINE::SKILL_MAX)
                throw core::SaveError("level " + std::to_string(s.iLevel) + " out of range");
        });
        if (skill) GLOBAL::skills[i] = *skill;
        // False for a missing as well as for a bad record; SetSkill leaves both at their defaults.
        skillRead_[i] = skill.has_value();
    }
    SetSkill();

    if (auto stat = read.Stat(K::MentalStat, CheckLevel)) GLOBAL::MentalStat = *stat;
    SetMental();

    for (size_t i = 0; i < DEFINE::kJobCount; ++i)
        GLOBAL::bJobUnlock[i] = read.Bool(K::Indexed(K::bJobUnlock, i), false);
    for (size_t i = 0; i < DEFINE::MAX_HOME; ++i)
        GLOBAL::bHomeUnlock[i] = read.Bool(K::Indexed(K::bHomeUnlock, i), false);
    // Set again after the loop, because a missing or false stored flag would have cleared it.
    GLOBAL::bHomeUnlock[0] = true;
    GLOBAL::iSelectBG = read.Int(K::iSelectBG, 0, 0, DEFINE::MAX_HOME - 1);
    for (size_t i = 0; i < DEFINE::MAX_VEHICLE; ++i)
        GLOBAL::bVehicleUnlock[i] = read.Bool(K::Indexed(K::bVehicleUnlock, i), false);
    // -1 is a legal stored value here and for MyJob, meaning none chosen, so the lower bound is -1
    // and not 0.
    GLOBAL::iSelectVehicle = read.Int(K::iSelectVehicle, -1, -1, DEFINE::MAX_VEHICLE - 1);
    GLOBAL::MyJob = read.Int(K::MyJob, -1, -1, static_cast<int32_t>(DEFINE::kJobCount) - 1);

    // Balances and the money rate meet sums and products all over the game; the tables keep them below
    // 2^230, so one beyond 2^2176 is damage, and at that ceiling every product with the game's factors
    // (below 2^60) still fits the 2^2239 range.
    static const T_BigInteger kCeiling = T_BigInteger(1) << 2176;
    GLOBAL::fEnergy = read.Amount(K::fEnergy, kCeiling);
    GLOBAL::fMoney = read.Amount(K::fMoney, kCeiling);
    GLOBAL::WaitMoney = read.Amount(K::WaitMoney, kCeiling);
    GLOBAL::iRewardDay = read.Int(K::iRewardDay, 0);
    GLOBAL::iRewardAllDay = read.Int(K::iRewardAllDay, 0);

    ReadCalendars(now, read);
}

// --- 4. Replays and skill catch-up
// --------------------------------------------------------------------------

void DataMgr::SetMuscleStat() {
    // Both totals are derived from the levels and not read from the save. They are zeroed first,
    // so a repeated call gives the same sums. Level 1 adds no points: levels 3, 1 and 5 give 2 + 0
    // + 4 = 6.
    GLOBAL::WaitEnergy = 0;
    GLOBAL::iMusclePoint = 0;
    for (BaseStat& stat : GLOBAL::MuscleStat) {
        LevelStep::ReplayMuscle(stat);
        // Needs the replay above to have run, as that is what brings fCurStat in line with the
        // level.
        GLOBAL::WaitEnergy += stat.fCurStat;
        GLOBAL::iMusclePoint += stat.iLevel - 1;
    }
}

void DataMgr::SetMental() {
    LevelStep::ReplayMental(GLOBAL::MentalStat);
    GLOBAL::TouchEnergy = GLOBAL::MentalStat.fCurStat;
}

// Ages each skill by the seconds since nowTime. bActive alone means the effect runs, both flags
// mean it cools down, and fCooltime holds what is left of the current phase. Each call subtracts
// the whole time again, so it must run once per load.
void DataMgr::SetSkill() {
    const auto elapsed = static_cast<float>(core::WallClock::CurrentNow().TotalSecondsSince(GLOBAL::nowTime));
    for (size_t i = 0; i < DEFINE::kSkillCount; ++i) {
        if (!skillRead_[i]) continue;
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
            // Cooling without being active is a state the branches above never leave behind, so it
            // is cleared to ready.
            s.fCooltime = 0;
            s.bCooldown = s.bActive = false;
        }
    }
}

// --- 5. Calendars
// ---------------------------------------------------------------------------------------------

void DataMgr::ReadCalendars(core::DateTime now, core::KeyReader& read) {
    GLOBAL::sNowdate = read.String(K::sNowdate, now.ToDateString());
    GLOBAL::bDailyRewardShow = BonusCalendar::ShowDaily(GLOBAL::sNowdate, now);

    GLOBAL::iEvtRewardDay = read.Int(K::iEvtRewardDay, 0);
    GLOBAL::sEvtNowdate = read.String(K::sEvtNowdate, "11111111");
    // The stored date and day count are read first because the calendar decides from both.
    GLOBAL::bEvtDailyRewardShow = BonusCalendar::ShowEvent1(GLOBAL::sEvtNowdate, GLOBAL::iEvtRewardDay, now);

    GLOBAL::iEvtRewardDay2 = read.Int(K::iEvtRewardDay2, 0);
    GLOBAL::sEvtNowdate2 = read.String(K::sEvtNowdate2, "11111111");
    core::Log::Debug("GLOBAL.iEvtRewardDay2:" + std::to_string(GLOBAL::iEvtRewardDay2));
    core::Log::Debug("GLOBAL.sEvtNowdate2:" + GLOBAL::sEvtNowdate2);
    GLOBAL::bEvtDailyRewardShow2 =
        BonusCalendar::ShowEvent2(GLOBAL::sEvtNowdate2, GLOBAL::iEvtRewardDay2, now);

    // Comes after the three checks in order to overrule them. With a last save on the 10th and a
    // clock on the 9th, all three flags end false, while the stored dates and day counts stay as
    // read.
    if (now < clockFloor_) {
        // The clock is behind the last save: a day "before" it is no new day.
        core::Log::Info("clock is behind the last save (" + clockFloor_.ToDateString() +
                        "); no calendar until it passes it");
        GLOBAL::bDailyRewardShow = GLOBAL::bEvtDailyRewardShow = GLOBAL::bEvtDailyRewardShow2 = false;
    }
}

}  // namespace Quellin::Manager
