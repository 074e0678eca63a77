#pragma once
// The save-file serializer: typed values under string keys in one SQLite file (WAL journal,
// synchronous NORMAL, no automatic checkpoint), or in memory for headless simulations.
//
// Contents
//   1. Opening, checking and setting a damaged file aside
//   2. Typed values: Exists, Save*, Load* (a Load without fallback throws on a missing key; every Load
//      throws on a value of another type)
//   3. Transactions (nested scopes join the outermost one)
//   4. Checkpoints: on the calling thread, or handed to a worker with its own connection
//
// Table kv(key TEXT PRIMARY KEY, type INTEGER, value): the type tag says how `value` is read. Keys and
// values are always bound as parameters.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/bignum/T_BigInteger.h"
#include "core/image/Image.h"
#include "core/save/SaveError.h"
#include "core/state/BaseSkillStat.h"
#include "core/state/BaseStat.h"
#include "core/time/DateTime.h"

struct sqlite3;
struct sqlite3_stmt;

namespace core {

class SaveCheckpointer;

class SaveStore {
public:
    // Stored type tags; the numbers are part of the file format.
    enum class ValueType : int {
        Bool = 1,
        Int = 2,
        String = 3,
        DateTime = 4,  // local milliseconds since 0001-01-01, as an integer
        Image = 5,     // PNG bytes; an empty blob is "no picture"
        BigInteger = 6,
        Stat = 7,
        SkillStat = 8,
    };
    enum class CheckpointMode { Passive, Truncate };
    static constexpr const char* kInMemory = ":memory:";

    // --- 1. Opening, checking and setting aside -----------------------------------------------------
    // Opens or creates the store; never throws. A file SQLite cannot use leaves the store closed: see
    // OpenError(), and every operation raises SaveError with that reason.
    explicit SaveStore(std::string path);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    const std::string& Path() const { return path_; }
    bool IsInMemory() const { return path_ == kInMemory; }
    bool IsOpen() const { return db_ != nullptr; }
    const std::string& OpenError() const { return openError_; }
    // What kept the store from opening: Locked is worth a retry (Reopen), the others are not.
    SaveError::Kind OpenFault() const { return openFault_; }
    // The file opened but cannot be written (its folder or itself is read-only): loads work, saves fail.
    bool IsReadOnly() const { return readOnly_; }
    // Set when an existing file held no game table (0 bytes, or another program's database); the table
    // was made and the store is empty.
    const std::string& OpenNote() const { return note_; }
    // Measurements only: every commit waits for the disk (synchronous=FULL), the durability of a file
    // written with fsync, at its cost.
    void SetFullSync(bool full);
    // How long one statement waits for another connection's lock before it fails as Locked.
    void SetBusyTimeout(int milliseconds);
    // Closes and opens the same path again (after a lock was in the way).
    void Reopen();
    // Goes on in memory for this run: nothing is written to the file from here on.
    void SwitchToMemory();
    // Reads every page: a damaged or truncated file raises SaveError. Thorough also checks that no key
    // is there twice (a damage the quick check does not see, and that would keep a bad value beside
    // its repaired copy).
    void Verify(bool thorough = false);
    // Moves the file and its journal aside as "<path>.damaged-yyyyMMdd-HHmmss" and opens a fresh empty
    // store at the path, so the next save cannot overwrite what the old file holds. Returns the new name
    // of the old file; empty when there was no file to keep. When the file cannot be moved, the store
    // goes on in memory for this run (the file stays untouched) and SaveError says why.
    std::string SetAside(DateTime now);
    // A copy of the whole store as one self-contained file (no journal), made with SQLite's online
    // backup while the store stays open; written under a temporary name and renamed, so `target` is
    // always a whole copy. SaveError on failure.
    void BackUpTo(const std::string& target);

    // --- 2. Typed values ------------------------------------------------------------------------------
    bool Exists(std::string_view key);

    void SaveBool(std::string_view key, bool value);
    void SaveInt(std::string_view key, int32_t value);
    void SaveString(std::string_view key, std::string_view value);
    void SaveDateTime(std::string_view key, DateTime value);
    void SaveImage(std::string_view key, const Image& value);
    void SaveBigInteger(std::string_view key, const T_BigInteger& value);
    void SaveStat(std::string_view key, const Prj::Data::BaseStat& value);
    void SaveSkillStat(std::string_view key, const Prj::Data::BaseSkillStat& value);

    bool LoadBool(std::string_view key);
    int32_t LoadInt(std::string_view key);
    std::string LoadString(std::string_view key);
    DateTime LoadDateTime(std::string_view key);
    Image LoadImage(std::string_view key);
    T_BigInteger LoadBigInteger(std::string_view key);
    Prj::Data::BaseStat LoadStat(std::string_view key);
    Prj::Data::BaseSkillStat LoadSkillStat(std::string_view key);

    // The same, giving `fallback` when the key is missing (a value of another type still throws).
    bool LoadBool(std::string_view key, bool fallback);
    int32_t LoadInt(std::string_view key, int32_t fallback);
    std::string LoadString(std::string_view key, std::string_view fallback);
    DateTime LoadDateTime(std::string_view key, DateTime fallback);
    T_BigInteger LoadBigInteger(std::string_view key, const T_BigInteger& fallback);

    // --- 3. Transactions ------------------------------------------------------------------------------
    // A scope that is left without Commit() rolls back the outermost transaction, so a group is written
    // whole or not at all.
    class Transaction {
    public:
        // write: BEGIN IMMEDIATE, the writer's lock at once; otherwise a read snapshot that only takes
        // the lock if it writes.
        explicit Transaction(SaveStore& store, bool write = true);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

    private:
        SaveStore& store_;
        bool done_ = false;
    };

    // --- 4. Checkpoints -------------------------------------------------------------------------------
    // Copies committed pages from the journal into the file on this thread (an fsync: keep it off the
    // frame path). Truncate also empties the journal file.
    void Checkpoint(CheckpointMode mode);
    // Hands a passive checkpoint to a worker thread with its own connection and returns at once.
    void RequestCheckpoint();
    // Waits until every requested checkpoint has run (tests, shutdown).
    void WaitForCheckpoints();
    // Frames in the journal after the last commit. Past kSoftJournalFrames a commit hands a checkpoint
    // to the worker by itself; past kHardJournalFrames it checkpoints on the calling thread, so the
    // journal file stays below about 2.7 MB (a frame is a 4 KiB page and a 24-byte header) whatever the
    // pace of the saves.
    int JournalFrames() const { return walFrames_; }
    static constexpr int kSoftJournalFrames = 256;
    static constexpr int kHardJournalFrames = 640;

private:
    struct StatementDeleter {
        void operator()(sqlite3_stmt* s) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    static SaveError::Kind KindOf(int sqliteCode);
    void Open();
    void OpenConnection(int flags, const std::string& name);
    void OpenReadOnly();
    bool HasTable();
    void Close(bool keepJournal);
    void Exec(const char* sql);
    Statement Prepare(const char* sql);
    void RequireOpen() const;
    [[noreturn]] void Fail(std::string_view what, std::string_view key) const;

    // Binds the key and type, leaving parameter 3 for the value.
    sqlite3_stmt* BeginUpsert(std::string_view key, ValueType type);
    void FinishUpsert(std::string_view key);
    // Steps the select on key: false when missing; SaveError when it holds another type. On true, the
    // value is column 1 of the select until the next call.
    bool Find(std::string_view key, ValueType type);
    int64_t FoundInteger(std::string_view key) const;
    std::string_view FoundBytes(std::string_view key) const;
    [[noreturn]] void Missing(std::string_view key) const;

    static int OnWalCommit(void* self, sqlite3* db, const char* name, int frames);

    void BeginNested(bool write);
    void CommitNested();
    void AbandonNested() noexcept;

    std::string path_;
    std::string openError_;
    sqlite3* db_ = nullptr;
    Statement select_, exists_, upsert_, begin_, beginRead_, commit_, rollback_;
    SaveError::Kind openFault_ = SaveError::Kind::File;
    std::string note_;
    bool readOnly_ = false;
    int busyTimeoutMs_ = 1000;
    int depth_ = 0;
    bool poisoned_ = false;
    int walFrames_ = 0;
    std::unique_ptr<SaveCheckpointer> checkpointer_;
};

}  // namespace core
