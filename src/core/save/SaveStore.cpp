/*
 * Keeps typed values by key in one SQLite table, where each row carries a type number that a load
 * must match. Opening sets up the connection and prepares the statements; a failed open is
 * remembered and thrown by the next call that needs the connection. A save steps one shared
 * upsert, while a load leaves one shared select on its row, decodes the value and resets it.
 * Nested transactions fold into a single SQLite one through a depth count and a poison flag.
 * Commits to a writable file report the journal's length, which decides when to checkpoint.
 */
#include "core/save/SaveStore.h"

// Contents
//   1. Opening, closing, checking, setting aside
//   2. Saving typed values
//   3. Loading typed values
//   4. Transactions and checkpoints

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>

#include "core/save/PngCodec.h"
#include "core/save/SaveCheckpointer.h"
#include "core/save/SaveError.h"
#include "core/save/StoredForm.h"

namespace core {
namespace {

const char* TypeName(int type) {
    switch (static_cast<SaveStore::ValueType>(type)) {
        case SaveStore::ValueType::Bool:
            return "a bool";
        case SaveStore::ValueType::Int:
            return "an integer";
        case SaveStore::ValueType::String:
            return "a string";
        case SaveStore::ValueType::DateTime:
            return "a date-time";
        case SaveStore::ValueType::Image:
            return "an image";
        case SaveStore::ValueType::BigInteger:
            return "a big integer";
        case SaveStore::ValueType::Stat:
            return "a stat";
        case SaveStore::ValueType::SkillStat:
            return "a skill stat";
    }
    return "an unknown type";
}

std::string Quoted(std::string_view key) {
    std::string text;
    text.reserve(key.size() + 2);
    text.push_back('"');
    text.append(key);
    text.push_back('"');
    return text;
}

std::string Stamp(DateTime t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.Year(), t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second());
    return text;
}

}  // namespace

// --- 1. Opening, closing, checking, setting aside ------------------------------------------------------

void SaveStore::StatementDeleter::operator()(sqlite3_stmt* s) const {
    sqlite3_finalize(s);
}

SaveStore::SaveStore(std::string path) : path_(std::move(path)) {
    Open();
}

SaveStore::~SaveStore() {
    Close(false);
}

// Extended result codes keep the primary code in the low byte, so the mask lets one case cover a
// whole family: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY. Codes not listed
// count as a fault of the file itself.
SaveError::Kind SaveStore::KindOf(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return SaveError::Kind::Locked;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return SaveError::Kind::ReadOnly;
        default:
            return SaveError::Kind::File;
    }
}

namespace {
// A file: URI for the path (SQLite reads '?', '#' and '%' in one as syntax).
std::string FileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    // Bytes outside the listed set become percent escapes, so "my save?.db" turns into
    // file:my%20save%3F.db and cannot be mistaken for a path with a query. The loop variable is
    // unsigned because isalnum and %02X need a non-negative value for bytes above 127.
    for (const unsigned char c : path) {
        if (std::isalnum(c) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri.push_back(static_cast<char>(c));
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    return uri + query;
}
}  // namespace

// Lets no SaveError out: the catch stores its text and kind and closes the half-open connection,
// and RequireOpen throws them again later. The result fields are cleared first because a reopen
// runs through here too.
void SaveStore::Open() {
    namespace fs = std::filesystem;
    openError_.clear();
    openFault_ = SaveError::Kind::File;
    note_.clear();
    readOnly_ = false;
    std::error_code ec;
    const bool existed = !IsInMemory() && fs::exists(path_, ec);
    const bool wasEmpty = existed && fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) == 0;
    try {
        OpenConnection(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, path_);
        try {
            // The first statement reads the header: a file that is not a database fails here.
            Exec("PRAGMA journal_mode=WAL");
        } catch (const SaveError& e) {
            if (e.kind() != SaveError::Kind::ReadOnly || !existed) throw;
            OpenReadOnly();
        }
        if (sqlite3_db_readonly(db_, "main") == 1) readOnly_ = true;
        // NORMAL: a commit reaches the journal without an fsync; an app crash loses nothing committed,
        // a power cut may lose the commits since the last checkpoint. No automatic checkpoint: it
        // would fsync inside whichever commit crossed the threshold, on the frame path.
        if (!readOnly_) {
            Exec("PRAGMA synchronous=NORMAL");
            Exec("PRAGMA wal_autocheckpoint=0");
            // After a checkpoint that reached its end the journal starts over from its beginning; one
            // that grew past this (a long stall of the worker) is cut back to it then.
            Exec("PRAGMA journal_size_limit=1048576");
            if (!IsInMemory()) sqlite3_wal_hook(db_, &SaveStore::OnWalCommit, this);
        }
        if (existed && !HasTable()) {
            note_ = wasEmpty ? "the save file " + path_ + " was empty (0 bytes)"
                             : "the save file " + path_ + " held no game table";
        }
        if (!readOnly_)
            Exec(
                "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
                " WITHOUT ROWID");
        // The prepared statements live as long as the connection. These prepares need the kv
        // table, so a read-only file without one fails here and the store counts as not open.
        select_ = Prepare("SELECT type, value FROM kv WHERE key = ?1");
        exists_ = Prepare("SELECT 1 FROM kv WHERE key = ?1");
        upsert_ = Prepare(
            "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3)"
            " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
        // IMMEDIATE takes the writer lock at the start, so a file held by another writer fails
        // before any value is written rather than halfway.
        begin_ = Prepare("BEGIN IMMEDIATE");
        beginRead_ = Prepare("BEGIN");
        commit_ = Prepare("COMMIT");
        rollback_ = Prepare("ROLLBACK");
    } catch (const SaveError& e) {
        openError_ = e.what();
        openFault_ = e.kind();
        Close(true);
    }
}

void SaveStore::OpenConnection(int flags, const std::string& name) {
    if (sqlite3_open_v2(name.c_str(), &db_, flags, nullptr) != SQLITE_OK)
        throw SaveError(std::string("cannot open save store: ") + sqlite3_errmsg(db_),
                        KindOf(sqlite3_extended_errcode(db_)));
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs_);
}

void SaveStore::OpenReadOnly() {
    // The file or its folder cannot be written: read it as it is (every save then fails, and says so).
    // Without a writable folder the journal cannot be opened; the file alone is what a clean quit left.
    sqlite3_close(db_);
    db_ = nullptr;
    readOnly_ = true;
    OpenConnection(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, FileUri(path_, "?mode=ro"));
    if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) == SQLITE_OK)
        return;
    sqlite3_close(db_);
    db_ = nullptr;
    OpenConnection(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, FileUri(path_, "?immutable=1"));
}

bool SaveStore::HasTable() {
    Statement s = Prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'kv'");
    const int rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw SaveError(std::string("damaged save file: ") + sqlite3_errmsg(db_),
                        KindOf(sqlite3_extended_errcode(db_)));
    return rc == SQLITE_ROW;
}

// FULL makes each commit sync the journal. SQLite refuses the change inside a transaction, and
// Open sets NORMAL again, so the choice has to be repeated after a reopen.
void SaveStore::SetFullSync(bool full) {
    RequireOpen();
    Exec(full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
}

void SaveStore::SetBusyTimeout(int milliseconds) {
    busyTimeoutMs_ = milliseconds;
    if (db_ != nullptr) sqlite3_busy_timeout(db_, milliseconds);
}

void SaveStore::Reopen() {
    Close(true);
    Open();
}

void SaveStore::SwitchToMemory() {
    Close(true);
    path_ = kInMemory;
    Open();
}

// The order matters: the checkpointer goes first, because its destructor finishes pending work and
// joins the thread, and the statements go before sqlite3_close, which refuses a connection with
// unfinalized ones. With keepJournal false, closing the last connection lets SQLite merge the
// journal into the file and delete it. A Transaction still alive afterwards finds depth 0 and
// nothing to roll back.
void SaveStore::Close(bool keepJournal) {
    checkpointer_.reset();
    select_.reset();
    exists_.reset();
    upsert_.reset();
    begin_.reset();
    beginRead_.reset();
    commit_.reset();
    rollback_.reset();
    if (db_ != nullptr) {
        if (keepJournal) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }
    depth_ = 0;
    poisoned_ = false;
}

void SaveStore::Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message != nullptr ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw SaveError(text, KindOf(sqlite3_extended_errcode(db_)));
    }
}

SaveStore::Statement SaveStore::Prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
        throw SaveError(std::string("save store: ") + sqlite3_errmsg(db_));
    return Statement(s);
}

void SaveStore::RequireOpen() const {
    if (db_ == nullptr) throw SaveError(openError_.empty() ? "save store is closed" : openError_, openFault_);
}

void SaveStore::Fail(std::string_view what, std::string_view key) const {
    throw SaveError("cannot " + std::string(what) + " " + Quoted(key) + ": " + sqlite3_errmsg(db_),
                    KindOf(sqlite3_extended_errcode(db_)));
}

// Reads only the first row, which is "ok" when nothing was found and otherwise the first problem.
// quick_check is faster because it skips comparing indexes with their tables.
void SaveStore::Verify(bool thorough) {
    RequireOpen();
    Statement check = Prepare(thorough ? "PRAGMA integrity_check" : "PRAGMA quick_check");
    const int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW)
        throw SaveError(std::string("damaged save file: ") + sqlite3_errmsg(db_),
                        KindOf(sqlite3_extended_errcode(db_)));
    const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    const std::string verdict = first != nullptr ? first : "";
    if (verdict != "ok") throw SaveError("damaged save file: " + verdict, SaveError::Kind::File);
}

// Moves the file out of the way and opens a fresh one in its place, returning the new name, or an
// empty string when there was no file to move. A second call in the same second gets a numbered
// name, such as save.db.damaged-20240307-090501-1.
std::string SaveStore::SetAside(DateTime now) {
    namespace fs = std::filesystem;
    if (IsInMemory()) {
        Close(false);
        Open();
        return {};
    }
    // Keep the journal: it may hold the newest commits, and the copy must open with them.
    Close(true);
    std::error_code ec;
    if (!fs::exists(path_, ec)) {
        Open();
        return {};
    }
    std::string target = path_ + ".damaged-" + Stamp(now);
    for (int n = 1; fs::exists(target, ec); ++n)
        target = path_ + ".damaged-" + Stamp(now) + "-" + std::to_string(n);
    fs::rename(path_, target, ec);
    if (ec) {
        const std::string why = "cannot move the damaged save " + path_ + " aside: " + ec.message();
        // Nothing may write over the old file this run.
        path_ = kInMemory;
        Open();
        throw SaveError(why + "; saving in memory only", SaveError::Kind::ReadOnly);
    }
    const std::string journal = path_ + "-wal";
    // SQLite finds a journal by its database's name plus -wal, so it must be renamed to match;
    // left behind, it would sit beside the new file. The -shm index can go, as SQLite rebuilds it
    // from the journal.
    if (fs::exists(journal, ec)) fs::rename(journal, target + "-wal", ec);
    fs::remove(path_ + "-shm", ec);
    Open();
    return target;
}

void SaveStore::BackUpTo(const std::string& target) {
    RequireOpen();
    sqlite3* copy = nullptr;
    const std::string partial = target + ".partial";
    if (sqlite3_open_v2(partial.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        const std::string why = sqlite3_errmsg(copy);
        sqlite3_close(copy);
        throw SaveError("cannot write the backup " + partial + ": " + why, SaveError::Kind::ReadOnly);
    }
    // One step copies every page in one read snapshot of the live file; the game's connection only
    // waits if it writes meanwhile (it runs on the same thread, so it does not).
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
    // A page count of -1 copies everything in one call, and success is then SQLITE_DONE, not
    // SQLITE_OK. Init and step errors are kept on the copy's connection, so the message is taken
    // from there, before closing frees it.
    int rc = backup != nullptr ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(copy);
    if (backup != nullptr) sqlite3_backup_finish(backup);
    const std::string why = sqlite3_errmsg(copy);
    sqlite3_close(copy);
    std::error_code ec;
    if (rc != SQLITE_DONE) {
        std::filesystem::remove(partial, ec);
        throw SaveError("cannot write the backup " + target + ": " + why, KindOf(rc));
    }
    // Whole or not at all under its own name.
    std::filesystem::rename(partial, target, ec);
    if (ec)
        throw SaveError("cannot name the backup " + target + ": " + ec.message(), SaveError::Kind::ReadOnly);
}

// --- 2. Saving typed values -------------------------------------------------------------------------

sqlite3_stmt* SaveStore::BeginUpsert(std::string_view key, ValueType type) {
    // The reset comes first because SQLite refuses to bind to a statement that is mid-step. The
    // key is bound without a copy, so its bytes must stay valid until FinishUpsert; the caller
    // binds parameter 3 in between.
    RequireOpen();
    sqlite3_stmt* s = upsert_.get();
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(s, 2, static_cast<int>(type));
    return s;
}

// Clearing the bindings drops pointers into the caller's memory before that memory goes away. The
// reset does not lose a step's error: SQLite reports it again, so Fail still finds the message.
void SaveStore::FinishUpsert(std::string_view key) {
    sqlite3_stmt* s = upsert_.get();
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc != SQLITE_DONE) Fail("save", key);
}

void SaveStore::SaveBool(std::string_view key, bool value) {
    sqlite3_bind_int(BeginUpsert(key, ValueType::Bool), 3, value ? 1 : 0);
    FinishUpsert(key);
}

void SaveStore::SaveInt(std::string_view key, int32_t value) {
    sqlite3_bind_int(BeginUpsert(key, ValueType::Int), 3, value);
    FinishUpsert(key);
}

void SaveStore::SaveString(std::string_view key, std::string_view value) {
    sqlite3_bind_text(BeginUpsert(key, ValueType::String), 3, value.data(), static_cast<int>(value.size()),
                      SQLITE_STATIC);
    FinishUpsert(key);
}

void SaveStore::SaveDateTime(std::string_view key, DateTime value) {
    sqlite3_bind_int64(BeginUpsert(key, ValueType::DateTime), 3, value.Milliseconds());
    FinishUpsert(key);
}

void SaveStore::SaveImage(std::string_view key, const Image& value) {
    const std::vector<uint8_t> png = PngCodec::Encode(value);
    sqlite3_stmt* s = BeginUpsert(key, ValueType::Image);
    // A zero-length blob, not NULL, so that "no picture" keeps its type.
    if (png.empty())
        sqlite3_bind_zeroblob(s, 3, 0);
    else
        sqlite3_bind_blob64(s, 3, png.data(), png.size(), SQLITE_STATIC);
    FinishUpsert(key);
}

namespace {
// TRANSIENT makes SQLite copy the bytes: the callers pass the temporary that StoredForm::Encode
// returns, which is gone before FinishUpsert steps the statement.
void BindBytes(sqlite3_stmt* s, const std::vector<uint8_t>& bytes) {
    sqlite3_bind_blob64(s, 3, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
}
}  // namespace

void SaveStore::SaveBigInteger(std::string_view key, const T_BigInteger& value) {
    BindBytes(BeginUpsert(key, ValueType::BigInteger), StoredForm::Encode(value));
    FinishUpsert(key);
}

void SaveStore::SaveStat(std::string_view key, const Prj::Data::BaseStat& value) {
    BindBytes(BeginUpsert(key, ValueType::Stat), StoredForm::Encode(value));
    FinishUpsert(key);
}

void SaveStore::SaveSkillStat(std::string_view key, const Prj::Data::BaseSkillStat& value) {
    BindBytes(BeginUpsert(key, ValueType::SkillStat), StoredForm::Encode(value));
    FinishUpsert(key);
}

// --- 3. Loading typed values ------------------------------------------------------------------------

bool SaveStore::Exists(std::string_view key) {
    RequireOpen();
    sqlite3_stmt* s = exists_.get();
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("look up", key);
    return rc == SQLITE_ROW;
}

// Returns true with select_ standing on the row, which FoundInteger and FoundBytes then read; the
// caller must reset it. On the other ways out the statement is already reset: false for a missing
// key, a throw for an SQLite error or another type.
bool SaveStore::Find(std::string_view key, ValueType type) {
    RequireOpen();
    sqlite3_stmt* s = select_.get();
    sqlite3_reset(s);
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW) {
        sqlite3_reset(s);
        if (rc == SQLITE_DONE) return false;
        Fail("load", key);
    }
    const int stored = sqlite3_column_int(s, 0);
    if (stored != static_cast<int>(type)) {
        sqlite3_reset(s);
        throw SaveError("key " + Quoted(key) + " holds " + TypeName(stored) + ", not " +
                        TypeName(static_cast<int>(type)));
    }
    return true;
}

int64_t SaveStore::FoundInteger(std::string_view key) const {
    sqlite3_stmt* s = select_.get();
    // Checked because sqlite3_column_int64 converts silently and would read the text "abc" as 0.
    if (sqlite3_column_type(s, 1) != SQLITE_INTEGER) throw SaveError("damaged value of key " + Quoted(key));
    return sqlite3_column_int64(s, 1);
}

// The view points into SQLite's memory and holds only until select_ is stepped or reset, so
// callers decode or copy it first. The pointer is fetched before the size because fetching may
// convert the value. A zero-length blob comes back as a null pointer, hence the early return.
std::string_view SaveStore::FoundBytes(std::string_view key) const {
    sqlite3_stmt* s = select_.get();
    const int kind = sqlite3_column_type(s, 1);
    if (kind != SQLITE_BLOB && kind != SQLITE_TEXT) throw SaveError("damaged value of key " + Quoted(key));
    const void* data = kind == SQLITE_BLOB ? sqlite3_column_blob(s, 1) : sqlite3_column_text(s, 1);
    const int size = sqlite3_column_bytes(s, 1);
    if (size == 0) return {};
    return {static_cast<const char*>(data), static_cast<size_t>(size)};
}

void SaveStore::Missing(std::string_view key) const {
    throw SaveError("missing key " + Quoted(key));
}

namespace {
std::span<const uint8_t> AsBytes(std::string_view v) {
    return {reinterpret_cast<const uint8_t*>(v.data()), v.size()};
}

// A stepped select holds a read transaction (and pins the journal) until it is reset.
struct ResetOnExit {
    sqlite3_stmt* s;
    ~ResetOnExit() { sqlite3_reset(s); }
};
}  // namespace

bool SaveStore::LoadBool(std::string_view key) {
    if (!Find(key, ValueType::Bool)) Missing(key);
    // Placed after Find, which resets on its own failures; from here on it also covers a throw
    // while decoding. The other typed loads follow the same pattern.
    const ResetOnExit reset{select_.get()};
    const int64_t v = FoundInteger(key);
    if (v != 0 && v != 1) throw SaveError("damaged value of key " + Quoted(key));
    return v == 1;
}

int32_t SaveStore::LoadInt(std::string_view key) {
    if (!Find(key, ValueType::Int)) Missing(key);
    const ResetOnExit reset{select_.get()};
    const int64_t v = FoundInteger(key);
    // SQLite integers have 64 bits, so a stored 3000000000 is refused here instead of wrapping to
    // a negative number.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw SaveError("damaged value of key " + Quoted(key));
    return static_cast<int32_t>(v);
}

std::string SaveStore::LoadString(std::string_view key) {
    if (!Find(key, ValueType::String)) Missing(key);
    const ResetOnExit reset{select_.get()};
    return std::string(FoundBytes(key));
}

DateTime SaveStore::LoadDateTime(std::string_view key) {
    if (!Find(key, ValueType::DateTime)) Missing(key);
    const ResetOnExit reset{select_.get()};
    return DateTime::FromMilliseconds(FoundInteger(key));
}

Image SaveStore::LoadImage(std::string_view key) {
    if (!Find(key, ValueType::Image)) Missing(key);
    const ResetOnExit reset{select_.get()};
    return PngCodec::Decode(AsBytes(FoundBytes(key)));
}

T_BigInteger SaveStore::LoadBigInteger(std::string_view key) {
    if (!Find(key, ValueType::BigInteger)) Missing(key);
    const ResetOnExit reset{select_.get()};
    return StoredForm::DecodeBigInteger(AsBytes(FoundBytes(key)));
}

Prj::Data::BaseStat SaveStore::LoadStat(std::string_view key) {
    if (!Find(key, ValueType::Stat)) Missing(key);
    const ResetOnExit reset{select_.get()};
    return StoredForm::DecodeStat(AsBytes(FoundBytes(key)));
}

Prj::Data::BaseSkillStat SaveStore::LoadSkillStat(std::string_view key) {
    if (!Find(key, ValueType::SkillStat)) Missing(key);
    const ResetOnExit reset{select_.get()};
    return StoredForm::DecodeSkillStat(AsBytes(FoundBytes(key)));
}

// The fallback stands in only for a missing key. A key with another type or a damaged value still
// throws, as in the overload without one.
bool SaveStore::LoadBool(std::string_view key, bool fallback) {
    return Exists(key) ? LoadBool(key) : fallback;
}

int32_t SaveStore::LoadInt(std::string_view key, int32_t fallback) {
    return Exists(key) ? LoadInt(key) : fallback;
}

std::string SaveStore::LoadString(std::string_view key, std::string_view fallback) {
    return Exists(key) ? LoadString(key) : std::string(fallback);
}

DateTime SaveStore::LoadDateTime(std::string_view key, DateTime fallback) {
    return Exists(key) ? LoadDateTime(key) : fallback;
}

T_BigInteger SaveStore::LoadBigInteger(std::string_view key, const T_BigInteger& fallback) {
    return Exists(key) ? LoadBigInteger(key) : fallback;
}

// --- 4. Transactions and checkpoints ----------------------------------------------------------------

SaveStore::Transaction::Transaction(SaveStore& store, bool write) : store_(store) {
    store_.BeginNested(write);
}

SaveStore::Transaction::~Transaction() {
    if (!done_) store_.AbandonNested();
}

void SaveStore::Transaction::Commit() {
    // Set before the call, because CommitNested cleans up after its own failure; otherwise the
    // destructor would abandon the scope a second time during the throw.
    done_ = true;
    store_.CommitNested();
}

// Only the outermost scope talks to SQLite, which has no nested BEGIN, so write counts only there:
// a write scope inside a read scope joins the outer plain BEGIN.
void SaveStore::BeginNested(bool write) {
    RequireOpen();
    if (depth_ == 0) {
        sqlite3_stmt* s = write ? begin_.get() : beginRead_.get();
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        if (rc != SQLITE_DONE)
            throw SaveError(std::string("cannot begin a save: ") + sqlite3_errmsg(db_),
                            KindOf(sqlite3_extended_errcode(db_)));
        poisoned_ = false;
    }
    ++depth_;
}

// Inner commits just lower the depth; the outermost one makes the changes stand. If an inner scope
// at depth 2 ends without Commit, the depth drops to 1 and poisoned_ is set, and the outer Commit
// then rolls everything back and throws.
void SaveStore::CommitNested() {
    if (depth_ > 1) {
        --depth_;
        return;
    }
    depth_ = 0;
    if (poisoned_) {
        AbandonNested();
        throw SaveError("save rolled back: a part of it failed");
    }
    sqlite3_stmt* s = commit_.get();
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    if (rc != SQLITE_DONE) {
        const std::string why = sqlite3_errmsg(db_);
        const int code = sqlite3_extended_errcode(db_);
        // A failed COMMIT, for instance on a busy file, can leave the transaction open. Autocommit
        // reads 0 while one is open, and without the rollback the next BEGIN would fail. Message
        // and code are read above, before the rollback replaces them.
        if (sqlite3_get_autocommit(db_) == 0) {
            sqlite3_step(rollback_.get());
            sqlite3_reset(rollback_.get());
        }
        throw SaveError("cannot commit a save: " + why, KindOf(code));
    }
}

// Runs from a destructor, hence noexcept and no report of a failed rollback. SQLite may have
// rolled back already after errors such as a full disk, so autocommit is tested first.
void SaveStore::AbandonNested() noexcept {
    if (depth_ > 1) {
        --depth_;
        poisoned_ = true;
        return;
    }
    depth_ = 0;
    poisoned_ = false;
    if (db_ != nullptr && sqlite3_get_autocommit(db_) == 0) {
        sqlite3_step(rollback_.get());
        sqlite3_reset(rollback_.get());
    }
}

// Unlike RequestCheckpoint, this works on the calling thread and reports failure by throwing.
// Truncate waits for other users of the file up to the busy timeout and cuts the journal to zero
// bytes; passive copies what it can without waiting.
void SaveStore::Checkpoint(CheckpointMode mode) {
    RequireOpen();
    if (IsInMemory() || readOnly_) return;
    const int rc = sqlite3_wal_checkpoint_v2(
        db_, nullptr,
        mode == CheckpointMode::Truncate ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE, nullptr,
        nullptr);
    if (rc != SQLITE_OK)
        throw SaveError(std::string("checkpoint failed: ") + sqlite3_errmsg(db_),
                        KindOf(sqlite3_extended_errcode(db_)));
}

// SQLite calls this after a commit in WAL mode, once the write lock is released, so a checkpoint
// is allowed here. The frames argument is the journal's whole length in pages, not what this
// commit added. The hard limit is tested first, or a soft limit below it would catch those commits
// too.
int SaveStore::OnWalCommit(void* self, sqlite3* db, const char* /*name*/, int frames) {
    auto* store = static_cast<SaveStore*>(self);
    store->walFrames_ = frames;
    if (frames >= kHardJournalFrames) {
        // The worker has fallen behind (or headless play runs faster than real time): pay the fsync
        // here rather than let the journal grow without bound. Two checkpoints cannot run at once, so
        // the worker's goes first; a restarting one then makes the next commit start the journal over.
        if (store->checkpointer_) store->checkpointer_->WaitIdle();
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    } else if (frames >= kSoftJournalFrames) {
        store->RequestCheckpoint();
    }
    // Another value would be passed back as the result of the commit, though the commit has
    // already happened.
    return SQLITE_OK;
}

void SaveStore::RequestCheckpoint() {
    RequireOpen();
    if (IsInMemory() || readOnly_) return;
    // The worker and its thread start with the first request, so a store that never asks has
    // neither.
    if (!checkpointer_) checkpointer_ = std::make_unique<SaveCheckpointer>(path_);
    checkpointer_->Request();
}

void SaveStore::WaitForCheckpoints() {
    if (checkpointer_) checkpointer_->WaitIdle();
}

}  // namespace core
