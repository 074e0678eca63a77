/*
 * Writes the game state in GLOBAL to the save store and reads back the options, picture,
 * notification flags and reward time. Each group save runs inside Write, which nests: SaveData
 * wraps the group saves in one outer transaction, and a failure is counted and logged only at the
 * outermost level. While loading_ is set, the option and mini-game loads raise a pending flag
 * instead of saving. clockFloor_ carries the latest known save time, so calendar dates, backup
 * names and the reward time do not run backwards when the clock does.
 */
#include "core/save/DataMgr.h"

// Contents
//   1. Life and checkpoints
//   2. The full save and the group saves, in the order of the full save
//   3. Options, picture, notifications
//   4. Mini-game timers
//   5. Offline reward

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/bignum/Saturating.h"
#include "core/log/Log.h"
#include "core/save/KeyReader.h"
#include "core/save/SaveKeys.h"
#include "core/state/GLOBAL.h"
#include "core/time/WallClock.h"

namespace Quellin::Manager {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
namespace K = SaveKeys;

// --- 1. Life and checkpoints -------------------------------------------------------------------------

// A file that does not open is reported by the load, which also keeps it aside.
DataMgr::DataMgr(std::string savePath) : store_(std::move(savePath)) {
    // The newest instance becomes Inst; the destructor clears it only when it still points to
    // itself, so an older object that dies later does not unregister a newer one.
    Inst = this;
}

DataMgr::~DataMgr() {
    // A run of failures that never ended would otherwise go without its total. With failingSince_
    // 5 and failedSaves_ 7, saves 5, 6 and 7 failed, so it reports 3.
    if (failingSince_ > 0)
        core::Log::Error("save err : " + std::to_string(failedSaves_ - failingSince_ + 1) +
                         " saves failed in a row until the end of the run");
    if (Inst == this) Inst = nullptr;
}

// Runs body in a store transaction and commits when it returns. Only the outermost call swallows
// an exception, so callers outside any Write never see a failed save as an exception, while nested
// ones do.
template <class Body>
void DataMgr::Write(Body&& body) {
    const bool outermost = writeDepth_ == 0;
    ++writeDepth_;
    try {
        core::SaveStore::Transaction t(store_);
        body();
        t.Commit();
    } catch (const std::exception& e) {
        // The depth must drop on this path too; otherwise every later save would count as nested
        // and throw at its caller.
        --writeDepth_;
        // The outer body has to stop as well, or it would go on and commit a save that lacks this
        // group.
        if (!outermost) throw;
        NoteFailedSave(e.what());
        return;
    }
    --writeDepth_;
    // An inner success proves nothing yet, since the outer transaction can still fail; only the
    // outermost one ends a run of failures.
    if (outermost && failingSince_ > 0) {
        core::Log::Info("save: saving works again after " + std::to_string(failedSaves_ - failingSince_ + 1) +
                        " failed saves");
        failingSince_ = 0;
    }
}

// failedSaves_ counts all failures of this object, while failingSince_ holds the number of the
// first one in the current run, with 0 for no run.
void DataMgr::NoteFailedSave(const std::string& why) {
    ++failedSaves_;
    // The reason once per run of failures; a failing store fails every save (twice a second), so the
    // repeats are only counted, at 10, 100, 1000, ...
    if (failingSince_ == 0) {
        failingSince_ = failedSaves_;
        core::Log::Error("save err : " + why + " (further failures are counted, not repeated)");
        return;
    }
    const int inARow = failedSaves_ - failingSince_ + 1;
    // Finds the smallest power of ten from 10 up that is not below the count. A count of 37 gives
    // 100 and stays silent; a count of 100 gives 100 and is logged. The second bound stops the
    // growth at 100000000, so the product stays inside int.
    int power = 10;
    while (power < inARow && power < 1000000000 / 10) power *= 10;
    if (inARow == power) core::Log::Error("save err : " + std::to_string(inARow) + " saves failed in a row");
}

// Keeps one copy of the store per day, made after the first full save of that day, and then thins
// out the old copies.
void DataMgr::BackUpIfDue() {
    namespace fs = std::filesystem;
    // Inside an open Write the transaction is not committed yet, so no copy is made; a later full
    // save that is not nested gets its turn.
    if (writeDepth_ > 0 || store_.IsInMemory() || store_.IsReadOnly() || !store_.IsOpen()) return;
    const core::DateTime day = NotBeforeLastSave();
    char name[32];
    std::snprintf(name, sizeof name, "save-%04d%02d%02d.db", day.Year(), day.Month(), day.Day());
    // Full saves are frequent; remembering the name spares the disk checks for the rest of the
    // day.
    if (name == lastBackup_) return;
    const fs::path dir = fs::path(store_.Path()).parent_path() / kBackupDir;
    std::error_code ec;
    // A copy left by an earlier run on the same day counts as done and is not overwritten.
    if (!fs::exists(dir / name, ec)) {
        try {
            fs::create_directories(dir, ec);
            store_.BackUpTo((dir / name).string());
            core::Log::Info("save: backup " + (dir / name).string());
        } catch (const core::SaveError& e) {
            // Tried again at the next full save.
            core::Log::Warn(std::string("save: ") + e.what());
            return;
        }
    }
    lastBackup_ = name;
    // The newest kBackupsKept by name (the date sorts as text); older ones go.
    std::vector<fs::path> backups;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string file = entry.path().filename().string();
        // Only names of the same length, prefix and extension as a backup are collected, so other
        // files in the folder are not deleted.
        if (file.size() == std::strlen("save-yyyymmdd.db") && file.rfind("save-", 0) == 0 &&
            entry.path().extension() == ".db")
            backups.push_back(entry.path());
    }
    std::sort(backups.begin(), backups.end());
    // The sum on the left avoids an unsigned wrap when there are fewer files than are kept. If
    // kBackupsKept were 3 and five files existed, i would be 0 and 1, and the two oldest would go.
    for (size_t i = 0; i + kBackupsKept < backups.size(); ++i) fs::remove(backups[i], ec);
}

// Gives true at most once per object, at the first call after a save has failed, so the player is
// told once.
bool DataMgr::TakeSaveTroubleNotice() {
    if (failedSaves_ == 0 || noticeTaken_) return false;
    noticeTaken_ = true;
    return true;
}

// Runs at the start of SaveData, before its transaction, because the store is reopened here.
void DataMgr::CheckFileStillThere() {
    namespace fs = std::filesystem;
    if (store_.IsInMemory() || store_.IsReadOnly() || !store_.IsOpen()) return;
    std::error_code ec;
    if (fs::exists(store_.Path(), ec)) return;
    // The file (or its folder) was removed while the game runs: the open connection would go on
    // writing to a file nobody can reach. Make it again and save the whole game into it.
    core::Log::Error("save: " + store_.Path() + " was removed while the game runs; writing it again");
    fs::create_directories(fs::path(store_.Path()).parent_path(), ec);
    store_.Reopen();
    if (!store_.IsOpen()) {
        NoteFailedSave(store_.OpenError());
        return;
    }
    // These three groups are not in SaveData's list, so a new file would lack them. The rest
    // follows from SaveData itself.
    SaveOption();
    SavePicture();
    SavePushNoti();
}

void DataMgr::Checkpoint() {
    store_.RequestCheckpoint();
}

void DataMgr::CheckpointNow(core::SaveStore::CheckpointMode mode) {
    store_.Checkpoint(mode);
}

// --- 2. The full save and the group saves ------------------------------------------------------------

void DataMgr::SaveTogether(const std::function<void()>& saves) {
    // The saves called inside nest in this one transaction, so they are committed together or not
    // at all.
    Write([&] { saves(); });
}

void DataMgr::SaveData() {
    CheckFileStillThere();
    // The destructor runs after Write has returned and its depth has dropped again, so the backup
    // sees the committed save. Calling BackUpIfDue inside the body would make it return at once.
    struct BackUpAfter {
        DataMgr& self;
        ~BackUpAfter() { self.BackUpIfDue(); }
    } backUp{*this};
    Write([&] {
        store_.SaveBool(K::GAMESAVEDATA, true);
        store_.SaveBool(K::bFirst, false);
        SaveMuscles();
        SaveJob();
        SaveMental();
        SaveSkills();
        SaveDaily();
        SaveJewel();
        SaveEnergy();
        SaveMoney();
        SaveWaitEnergy();
        SaveTuto();
        SaveHome();
        SaveAchiveAll();
        SaveStats();
        SaveRewardTime();
        SaveMiniTime();
        SaveSkinColor();
    });
}

// SaveData stores a reward time of its own, so the given moment must be written after it, in the
// same transaction. In the other order the time away would be lost. Without a value, the time from
// SaveData stands.
void DataMgr::SaveRecovered(std::optional<core::DateTime> rewardTime) {
    Write([&] {
        SaveData();
        // The away time of this start is still to be paid from the stored moment, not from now.
        if (rewardTime) store_.SaveDateTime(K::tRewardTime, *rewardTime);
    });
}

void DataMgr::SaveMuscles() {
    Write([&] {
        for (size_t i = 0; i < DEFINE::kMuscleCount; ++i)
            store_.SaveStat(K::Indexed(K::MuscleStat, i), GLOBAL::MuscleStat[i]);
    });
}

// The index must lie between 0 and kMuscleCount - 1; the assert checks this only in builds that
// keep asserts.
void DataMgr::SaveMuscle(int i) {
    assert(i >= 0 && static_cast<size_t>(i) < DEFINE::kMuscleCount && "muscle index out of range");
    Write([&] {
        const auto at = static_cast<size_t>(i);
        store_.SaveStat(K::Indexed(K::MuscleStat, at), GLOBAL::MuscleStat[at]);
    });
}

void DataMgr::SaveJob() {
    Write([&] {
        for (size_t i = 0; i < DEFINE::kJobCount; ++i)
            store_.SaveBool(K::Indexed(K::bJobUnlock, i), GLOBAL::bJobUnlock[i]);
        store_.SaveInt(K::MyJob, GLOBAL::MyJob);
        // WaitMoney is also stored by SaveHome, and TouchEnergy by both SaveMental and SaveHome,
        // so either group saved alone still stores the current value.
        store_.SaveBigInteger(K::WaitMoney, GLOBAL::WaitMoney);
    });
}

void DataMgr::SaveMental() {
    Write([&] {
        store_.SaveStat(K::MentalStat, GLOBAL::MentalStat);
        store_.SaveBigInteger(K::TouchEnergy, GLOBAL::TouchEnergy);
    });
}

void DataMgr::SaveSkill(int i) {
    assert(i >= 0 && static_cast<size_t>(i) < DEFINE::kSkillCount && "skill index out of range");
    Write([&] {
        const auto at = static_cast<size_t>(i);
        store_.SaveSkillStat(K::Indexed(K::skills, at), GLOBAL::skills[at]);
        SaveTime();
    });
}

void DataMgr::SaveSkills() {
    Write([&] {
        for (size_t i = 0; i < DEFINE::kSkillCount; ++i)
            store_.SaveSkillStat(K::Indexed(K::skills, i), GLOBAL::skills[i]);
        // The time goes into the same transaction as the skills, so a stored skill state cannot
        // appear without the moment it belongs to.
        SaveTime();
    });
}

void DataMgr::SaveTime() {
    // The skill catch-up at the next load counts from this moment.
    Write([&] {
        GLOBAL::nowTime = core::WallClock::CurrentNow();
        store_.SaveDateTime(K::nowTime, GLOBAL::nowTime);
    });
}

// Dates all three calendars with the same day and stores their counters and the jewels. The day is
// read once, before the transaction, so midnight passing in between cannot give them different
// dates.
void DataMgr::SaveDaily() {
    // While the clock is behind the last save, the calendars stay dated on the later day.
    const std::string today = NotBeforeLastSave().ToDateString();
    Write([&] {
        GLOBAL::sNowdate = today;
        store_.SaveString(K::sNowdate, GLOBAL::sNowdate);
        store_.SaveInt(K::iRewardDay, GLOBAL::iRewardDay);
        store_.SaveInt(K::iRewardAllDay, GLOBAL::iRewardAllDay);
        store_.SaveInt(K::iJewel, GLOBAL::iJewel);
        GLOBAL::sEvtNowdate = today;
        store_.SaveString(K::sEvtNowdate, GLOBAL::sEvtNowdate);
        store_.SaveInt(K::iEvtRewardDay, GLOBAL::iEvtRewardDay);
        GLOBAL::sEvtNowdate2 = today;
        store_.SaveString(K::sEvtNowdate2, GLOBAL::sEvtNowdate2);
        store_.SaveInt(K::iEvtRewardDay2, GLOBAL::iEvtRewardDay2);
    });
}

void DataMgr::SaveJewel() {
    Write([&] { store_.SaveInt(K::iJewel, GLOBAL::iJewel); });
}

void DataMgr::SaveEnergy() {
    Write([&] {
        store_.SaveBigInteger(K::iMusclePoint, GLOBAL::iMusclePoint);
        store_.SaveBigInteger(K::fEnergy, GLOBAL::fEnergy);
    });
}

void DataMgr::SaveMoney() {
    Write([&] { store_.SaveBigInteger(K::fMoney, GLOBAL::fMoney); });
}

void DataMgr::SaveWaitEnergy() {
    Write([&] { store_.SaveBigInteger(K::WaitEnergy, GLOBAL::WaitEnergy); });
}

void DataMgr::SaveTuto() {
    Write([&] {
        store_.SaveBool(K::bTutoCompleted, GLOBAL::bTutoCompleted);
        store_.SaveInt(K::tutoIdx, GLOBAL::tutoIdx);
        store_.SaveInt(K::tutoIdx1, GLOBAL::tutoIdx1);
        store_.SaveInt(K::tutoIdx2, GLOBAL::tutoIdx2);
        for (size_t i = 0; i < DEFINE::kTutorialStepCount; ++i)
            store_.SaveBool(K::Indexed(K::bTutoProcess, i), GLOBAL::bTutoProcess[i]);
    });
}

void DataMgr::SaveHome() {
    Write([&] {
        store_.SaveInt(K::iSelectBG, GLOBAL::iSelectBG);
        store_.SaveInt(K::iSelectVehicle, GLOBAL::iSelectVehicle);
        for (size_t i = 0; i < DEFINE::MAX_HOME; ++i)
            store_.SaveBool(K::Indexed(K::bHomeUnlock, i), GLOBAL::bHomeUnlock[i]);
        for (size_t i = 0; i < DEFINE::MAX_VEHICLE; ++i)
            store_.SaveBool(K::Indexed(K::bVehicleUnlock, i), GLOBAL::bVehicleUnlock[i]);
        store_.SaveBigInteger(K::WaitMoney, GLOBAL::WaitMoney);
        store_.SaveBigInteger(K::TouchEnergy, GLOBAL::TouchEnergy);
    });
}

// Stores the progress value alone. A change of AchiveLv reaches the store through SaveAchiveAll or
// a full save.
void DataMgr::SaveAchive(int i) {
    assert(i >= 0 && static_cast<size_t>(i) < DEFINE::kAchievementCount && "achievement index out of range");
    Write([&] {
        const auto at = static_cast<size_t>(i);
        store_.SaveBigInteger(K::Indexed(K::AchiveData, at), GLOBAL::AchiveData[at]);
    });
}

void DataMgr::SaveAchiveAll() {
    Write([&] {
        for (size_t i = 0; i < DEFINE::kAchievementCount; ++i) {
            store_.SaveBigInteger(K::Indexed(K::AchiveData, i), GLOBAL::AchiveData[i]);
            store_.SaveInt(K::Indexed(K::AchiveLv, i), GLOBAL::AchiveLv[i]);
        }
    });
}

void DataMgr::SaveStats() {
    Write([&] {
        store_.SaveInt(K::STAT_PLAY_SECONDS, GLOBAL::iStatPlaySeconds);
        store_.SaveInt(K::STAT_FEVERS, GLOBAL::iStatFevers);
        store_.SaveInt(K::STAT_PURCHASES, GLOBAL::iStatPurchases);
        store_.SaveBigInteger(K::STAT_TOP_ENERGY, GLOBAL::fStatTopEnergy);
        store_.SaveBigInteger(K::STAT_TOP_MONEY, GLOBAL::fStatTopMoney);
        store_.SaveInt(K::STAT_MINIGAMES, GLOBAL::iStatMinigames);
        store_.SaveInt(K::STAT_MATCHES, GLOBAL::iStatMatches);
    });
}

// Gives the clock's time unless that lies before the floor. With the floor at 10 May 20:00 and the
// clock on 9 May, the result is 10 May 20:00 until the clock passes it.
core::DateTime DataMgr::NotBeforeLastSave() const {
    return std::max(core::WallClock::CurrentNow(), clockFloor_);
}

void DataMgr::SaveRewardTime() {
    // Never backwards: a clock set back and forth between starts cannot pay the same hours twice.
    const core::DateTime t = NotBeforeLastSave();
    Write([&] { store_.SaveDateTime(K::tRewardTime, t); });
    // Later saves in this run then start from this time, even if the clock is turned back after
    // it.
    clockFloor_ = t;
}

void DataMgr::SaveMiniTime() {
    Write([&] {
        for (size_t i = 0; i < DEFINE::MINI_MAX; ++i) {
            store_.SaveDateTime(K::Indexed(K::tMiniTime, i), GLOBAL::tMiniTime[i]);
            store_.SaveBool(K::Indexed(K::bPlayMini, i), GLOBAL::bPlayMini[i]);
        }
    });
}

void DataMgr::SaveSkinColor() {
    Write([&] {
        store_.SaveInt(K::iSkinColorIdx, GLOBAL::iSkinColorIdx);
        store_.SaveInt(K::iHairColorIdx, GLOBAL::iHairColorIdx);
    });
}

// --- 3. Options, picture, notifications --------------------------------------------------------------

void DataMgr::SaveOption() {
    Write([&] {
        store_.SaveBool(K::BGM, GLOBAL::bBGM);
        store_.SaveBool(K::EFF, GLOBAL::bSFX);
        store_.SaveInt(K::NOTATION, GLOBAL::iNotation);
        store_.SaveBool(K::REDUCED_MOTION, GLOBAL::bReducedMotion);
        store_.SaveBool(K::OPTION_SAVE, true);
    });
}

// For calls outside a full load: the reader needs a counter for rejected values, and here nobody
// uses the count.
void DataMgr::LoadOption() {
    int rejected = 0;
    core::KeyReader read(store_, rejected);
    LoadOption(read);
}

void DataMgr::LoadOption(core::KeyReader& read) {
    // SaveOption writes this key in the same transaction as the options, so its absence means that
    // no options were stored and the defaults apply.
    if (!read.Has(K::OPTION_SAVE)) {
        GLOBAL::bBGM = GLOBAL::bSFX = true;
        GLOBAL::iNotation = 0;
        GLOBAL::bReducedMotion = false;
        // A load must not write halfway through, so it only notes that the defaults still have to
        // be saved.
        if (loading_)
            pendingOption_ = true;
        else
            SaveOption();
        return;
    }
    GLOBAL::bBGM = read.Bool(K::BGM, true);
    GLOBAL::bSFX = read.Bool(K::EFF, true);
    GLOBAL::iNotation = read.Int(K::NOTATION, 0, 0, 2);
    GLOBAL::bReducedMotion = read.Bool(K::REDUCED_MOTION, false);
}

void DataMgr::SavePicture() {
    Write([&] {
        store_.SaveImage(K::tFace, GLOBAL::tFace);
        store_.SaveBool(K::bFaceHave, GLOBAL::bFaceHave);
    });
}

void DataMgr::LoadPicture() {
    try {
        // Both values are read into locals first, so a failure on the second cannot leave a new
        // picture beside an old flag.
        core::Image face = store_.Exists(K::tFace) ? store_.LoadImage(K::tFace) : core::Image{};
        const bool have = store_.LoadBool(K::bFaceHave, false);
        GLOBAL::tFace = std::move(face);
        // The flag counts only together with a real picture; a stored true without pixels becomes
        // false.
        GLOBAL::bFaceHave = have && !GLOBAL::tFace.IsEmpty();
    } catch (const std::exception& e) {
        // A photo that cannot be read is simply not there; the player can pick it again.
        core::Log::Debug(std::string("load err : ") + e.what());
        GLOBAL::tFace = {};
        GLOBAL::bFaceHave = false;
    }
}

void DataMgr::SavePushNoti() {
    Write([&] {
        store_.SaveBool(K::bNoti, GLOBAL::bNoti);
        store_.SaveBool(K::bNotiSet, GLOBAL::bNotiSet);
    });
}

void DataMgr::LoadPushNoti() {
    try {
        const bool noti = store_.LoadBool(K::bNoti, true);
        const bool set = store_.LoadBool(K::bNotiSet, false);
        GLOBAL::bNoti = noti;
        GLOBAL::bNotiSet = set;
    } catch (const std::exception& e) {
        core::Log::Debug(std::string("load err : ") + e.what());
        // The same values that missing keys give: notifications on, and not yet set.
        GLOBAL::bNoti = true;
        GLOBAL::bNotiSet = false;
    }
}

// --- 4. Mini-game timers ------------------------------------------------------------------------------

void DataMgr::SetMini(int type) {
    assert(type >= 0 && type < DEFINE::MINI_MAX && "mini-game type out of range");
    const auto i = static_cast<size_t>(type);
    GLOBAL::bPlayMini[i] = false;
    GLOBAL::tMiniTime[i] = core::WallClock::CurrentNow().AddHours(1);
    // One hour in seconds, so the countdown is right before GetMiniCheck first computes it.
    GLOBAL::lMiniLeftTime[i] = 3600;
}

// Refreshes the seconds left for a closed mini-game and opens it once they run out. An open one
// returns early and keeps its last lMiniLeftTime.
void DataMgr::GetMiniCheck(int type) {
    assert(type >= 0 && type < DEFINE::MINI_MAX && "mini-game type out of range");
    const auto i = static_cast<size_t>(type);
    if (GLOBAL::bPlayMini[i]) return;
    // Whole seconds, truncated toward zero: 0.5 s left already counts as open.
    GLOBAL::lMiniLeftTime[i] =
        GLOBAL::tMiniTime[i].MillisecondsSince(core::WallClock::CurrentNow()) / core::DateTime::kMsPerSecond;
    // With 1500 ms left the division gives 1 and the game stays closed; 999 ms gives 0 and opens
    // it. A time already past gives 0 or less and opens it too.
    if (GLOBAL::lMiniLeftTime[i] < 1) {
        GLOBAL::bPlayMini[i] = true;
        // During a load the change is only noted, as with the options; otherwise it is stored at
        // once.
        if (loading_)
            pendingMini_ = true;
        else
            SaveMiniTime();
    }
}

// Reads nothing from the store: it checks the times already in GLOBAL, so those must be filled in
// first.
void DataMgr::LoadMiniTime() {
    for (int i = 0; i < DEFINE::MINI_MAX; ++i) GetMiniCheck(i);
}

// --- 5. Offline reward ---------------------------------------------------------------------------------

namespace {
// By value: a zero that carries an extra length word is still zero.
bool IsZero(const T_BigInteger& v) {
    return !(v < 0) && !(v > 0);
}
}  // namespace

// Works out the pay for the time since the stored reward time. WaitEnergy and WaitMoney must
// already be in GLOBAL, since both rates are taken from there.
void DataMgr::LoadRewardTime() {
    const core::DateTime now = core::WallClock::CurrentNow();
    try {
        // With no stored time the default is now, which makes zero minutes and no reward.
        GLOBAL::tRewardTime = store_.LoadDateTime(K::tRewardTime, now);
    } catch (const std::exception& e) {
        // An unreadable time pays nothing rather than stopping the game scene.
        core::Log::Debug(std::string("load err : ") + e.what());
        GLOBAL::tRewardTime = now;
    }
    GLOBAL::iAwayMinutes = 0;
    // Without an energy rate the floor, the reward amounts and the popup flag stay as they were.
    if (IsZero(GLOBAL::WaitEnergy)) return;

    // The floor must rise before any save of the reward time. With the clock set back,
    // SaveRewardTime then writes the stored time again rather than the earlier one, which would
    // let those hours be paid a second time.
    clockFloor_ = std::max(clockFloor_, GLOBAL::tRewardTime);
    int64_t minutes = now.MillisecondsSince(GLOBAL::tRewardTime) / core::DateTime::kMsPerMinute;
    if (minutes < 0) {
        // A clock set back pays nothing (and takes nothing) until it has passed the stored time.
        core::Log::Info("clock is behind the last save; no offline reward until it passes it");
        minutes = 0;
    }
    GLOBAL::iAwayMinutes = minutes;  // the welcome-back line says how long, and whether the cap applied
    // At most six hours are paid, but iAwayMinutes was set above and keeps the full time: 500
    // minutes away shows 500 and pays 360.
    if (minutes > 360) minutes = 360;
    core::Log::Debug("lTime:" + std::to_string(minutes));

    const T_BigInteger lTime(static_cast<long long>(minutes));
    // The rates come from the save: a product past the range is the largest amount, never an abort.
    GLOBAL::biRewardEnergy = Saturating::Multiply(lTime, GLOBAL::WaitEnergy);
    // Money takes a further factor of 60 that energy does not. For 10 minutes with WaitEnergy 5
    // and WaitMoney 3, energy is 50 and money is 10 * 3 * 60 = 1800.
    GLOBAL::biRewardMoney = !IsZero(GLOBAL::WaitMoney)
                                ? Saturating::Multiply(Saturating::Multiply(lTime, GLOBAL::WaitMoney), 60)
                                : T_BigInteger(0);
    core::Log::Debug("GLOBAL.biRewardCoin:" + GLOBAL::biRewardEnergy.ToString());
    core::Log::Debug("GLOBAL.biRewardMoney:" + GLOBAL::biRewardMoney.ToString());

    // The reward time moves forward as soon as there is something to pay, so a restart does not
    // count these minutes again. With nothing to pay, this function leaves the stored time alone,
    // and a part of a minute is not cut off here.
    if (GLOBAL::biRewardEnergy > 0 || GLOBAL::biRewardMoney > 0) {
        GLOBAL::bShowRewardPopup = true;
        SaveRewardTime();
    }
}

}  // namespace Quellin::Manager
