#pragma once
// Keeps the game's progress: loads the whole state into GLOBAL once at start-up (with first-start
// defaults), and offers one save per group of fields, called right after the change that concerns it.
// Every operation is one transaction of the save store, so a group is on disk whole or not at all.
//
// Contents
//   1. Life and the store (one instance, reached through Inst)
//   2. The load and its parts (DataMgrLoad.cpp)
//   3. Saves, one per group (DataMgr.cpp)
//   4. Mini-game timers, skill catch-up, offline reward
//   5. Checkpoints
//
// Checkpoints: the journal is never checkpointed by a commit. Call Checkpoint() right after the
// minute's full save; it hands the work to a worker thread with its own connection and returns at once.
// CheckpointNow() does it on the calling thread (quit, tests).
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/save/SaveStore.h"
#include "core/state/DEFINE.h"

namespace core {
class KeyReader;
}

namespace Quellin::Manager {

class DataMgr {
public:
    // --- 1. Life and the store ------------------------------------------------------------------------
    static inline DataMgr* Inst = nullptr;

    // savePath is resolved by the caller (the data directory) or SaveStore::kInMemory. Sets Inst.
    explicit DataMgr(std::string savePath);
    ~DataMgr();
    DataMgr(const DataMgr&) = delete;
    DataMgr& operator=(const DataMgr&) = delete;

    void Init() {}
    core::SaveStore& Store() { return store_; }
    // After a load that found the file damaged: where the old file was kept; empty otherwise.
    const std::string& DamagedCopy() const { return damagedCopy_; }

    // --- 2. The load ------------------------------------------------------------------------------------
    // Rebuilds GLOBAL from the save (bReset is ignored); always ends with bLoadEnd true.
    // - A bad value (mistyped, undecodable, out of range) gives its default with one "load err : " line
    //   naming the key; the rest loads, and the repaired game is saved back at once.
    // - A file held by another program is waited for (SetLoadAttempts); still held, the run plays in
    //   memory and leaves the file alone.
    // - A damaged file gives what still reads, is moved aside, and what was read is saved at once to a
    //   fresh file (a file with nothing readable is a first start).
    void LoadData(bool bReset);
    void LoadOption();
    // Tries before a locked file is given up (each waits the store's busy timeout); onRetry runs
    // before each new try (tests release their lock there).
    void SetLoadAttempts(int attempts, std::function<void(int attempt)> onRetry = {}) {
        loadAttempts_ = attempts;
        onLoadRetry_ = std::move(onRetry);
    }
    void LoadPicture();
    void LoadMiniTime();
    void LoadPushNoti();
    // The replays of the levels read from the save.
    void SetMuscleStat();
    void SetMental();
    void SetSkill();

    // --- 3. Saves ---------------------------------------------------------------------------------------
    // The full save, every minute; the first one of each day also copies the file to
    // backups/save-yyyyMMdd.db beside it (the last kBackupsKept days are kept).
    void SaveData();
    // Runs `saves` (group saves) as one transaction: a purchase of many levels is on disk whole or not.
    void SaveTogether(const std::function<void()>& saves);
    static constexpr const char* kBackupDir = "backups";
    static constexpr size_t kBackupsKept = 7;
    void SaveOption();
    void SavePicture();
    void SaveMuscles();
    void SaveMuscle(int i);
    void SaveMental();
    void SaveJob();
    void SaveSkill(int i);
    void SaveSkills();
    void SaveTime();
    void SaveDaily();
    void SaveMoney();
    void SaveJewel();
    void SaveEnergy();
    void SaveWaitEnergy();
    void SaveTuto();
    void SaveHome();
    void SaveAchive(int i);
    void SaveAchiveAll();
    void SaveStats();  // the play statistics (also part of the full save)
    void SaveRewardTime();
    void SaveMiniTime();
    void SaveSkinColor();
    void SavePushNoti();

    // --- 4. Mini-game timers, offline reward --------------------------------------------------------------
    void SetMini(int type);
    void GetMiniCheck(int type);
    // The offline reward for the time since "tRewardTime", capped at six hours.
    void LoadRewardTime();

    // --- 5. Checkpoints --------------------------------------------------------------------------------
    void Checkpoint();
    void CheckpointNow(core::SaveStore::CheckpointMode mode = core::SaveStore::CheckpointMode::Passive);

private:
    // Runs one save operation as one transaction. Operations called inside another join its transaction
    // and pass failures up; the outermost one logs a failure ("save err : ") and the game goes on with
    // the group unsaved, rolled back whole.
    template <class Body>
    void Write(Body&& body);

    struct LoadOutcome {
        bool hasSave = false;
        bool damaged = false;
        bool locked = false;
        std::optional<core::DateTime> rewardTime;  // as stored
    };

    void ResetState();
    LoadOutcome ReadWithRetries(core::DateTime now);
    void ReadOnce(core::DateTime now, LoadOutcome& o);
    void LoadOption(core::KeyReader& read);
    void ReadSave(core::DateTime now, core::KeyReader& read);
    void ReadCalendars(core::DateTime now, core::KeyReader& read);
    void FirstStart(core::DateTime now);
    void SaveRecovered(std::optional<core::DateTime> rewardTime);
    void SetAsideDamagedFile();
    void NoteFailedSave(const std::string& why);
    // Now, or the last saved moment if the clock is behind it.
    core::DateTime NotBeforeLastSave() const;
    // The full save first checks that its file is still on disk (a removed folder goes unnoticed by
    // an open connection) and makes it again.
    void CheckFileStillThere();
    void BackUpIfDue();

    core::SaveStore store_;
    std::string damagedCopy_;
    int writeDepth_ = 0;
    int failedSaves_ = 0;
    int failingSince_ = 0;  // the count at the first of the current run of failures; 0: saving works
    bool noticeTaken_ = false;
    // The latest moment saved (the stored reward time): a start before it has its clock set back.
    core::DateTime clockFloor_;
    std::string lastBackup_;  // the name of today's backup once it is there
    // The load: reads in one snapshot, and the writes it calls for wait until the snapshot is over.
    bool loading_ = false;
    bool pendingOption_ = false;
    bool pendingMini_ = false;
    int rejected_ = 0;
    std::array<bool, Quellin::Global::DEFINE::kSkillCount> skillRead_{};
    int loadAttempts_ = 10;
    std::function<void(int)> onLoadRetry_;

public:
    // Outermost save operations that failed and were rolled back since construction.
    int FailedSaves() const { return failedSaves_; }
    // True once per run, at the first call after a save failed: the game tells the player then.
    bool TakeSaveTroubleNotice();
};

}  // namespace Quellin::Manager
