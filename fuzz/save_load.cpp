// The save loader against hostile files: the first byte picks the case.
//   even: the rest of the input is the whole save.db
//   odd:  a valid played save in which one key gets a value made from the input (its type tag and its
//         stored bytes, as integer, text or blob)
// Every load must end (bLoadEnd) without a crash, an abort or an escaping exception, and the offline
// reward, the skill catch-up and the mini-game timers that follow it must run on whatever it loaded; the
// start after it must then load without a single bad value and not as a first start.
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/log/Log.h"
#include "core/save/DataMgr.h"
#include "core/save/SaveKeys.h"
#include "core/state/GLOBAL.h"
#include "core/time/WallClock.h"

namespace {

using Quellin::Global::GLOBAL;
using Quellin::Manager::DataMgr;
namespace fs = std::filesystem;

fs::path g_dir;
std::vector<char> g_played;  // a played game's save.db, closed
std::vector<std::string> g_keys;

void Clear() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(g_dir, ec)) fs::remove_all(entry.path(), ec);
}

std::vector<char> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& p, const char* data, size_t size) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
}

void Load() {
    GLOBAL::ResetForTests();
    DataMgr mgr((g_dir / "save.db").string());
    mgr.Store().SetBusyTimeout(0);
    mgr.SetLoadAttempts(1);
    mgr.LoadData(false);
    if (!GLOBAL::bLoadEnd) abort();
    mgr.LoadRewardTime();
    mgr.SetSkill();
    mgr.LoadMiniTime();
    mgr.SaveData();
}

void PlantValue(const uint8_t* data, size_t size) {
    if (size < 3) return;
    const std::string& key = g_keys[data[0] % g_keys.size()];
    const int type = data[1] % 10;
    const int form = data[2] % 3;
    data += 3;
    size -= 3;
    sqlite3* db = nullptr;
    sqlite3_open((g_dir / "save.db").c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "UPDATE kv SET type = ?1, value = ?2 WHERE key = ?3", -1, &s, nullptr);
    sqlite3_bind_int(s, 1, type);
    if (form == 0) {
        int64_t v = 0;
        for (size_t i = 0; i < size && i < 8; ++i) v = (v << 8) | data[i];
        sqlite3_bind_int64(s, 2, v);
    } else if (form == 1) {
        sqlite3_bind_text(s, 2, reinterpret_cast<const char*>(data), static_cast<int>(size),
                          SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_blob(s, 2, data, static_cast<int>(size), SQLITE_TRANSIENT);
    }
    sqlite3_bind_text(s, 3, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(s);
    sqlite3_finalize(s);
    sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // In memory when the system offers it: every load ends in fsyncs, which a disk makes slow.
    std::string pattern =
        fs::is_directory("/dev/shm") ? "/dev/shm/harnok-fuzz-save-XXXXXX" : "/tmp/harnok-fuzz-save-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) abort();
    g_dir = pattern;
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(g_dir, ec);
    });
    core::Log::SetConsoleLevel(core::LogLevel::Error);
    core::WallClock::Install(
        std::make_shared<core::ManualWallClock>(core::DateTime::FromCivil(2026, 12, 24, 12)));
    {
        DataMgr mgr((g_dir / "save.db").string());
        mgr.LoadData(false);
        GLOBAL::iJewel = 77;
        for (auto& m : GLOBAL::MuscleStat) m.iLevel = 30;
        GLOBAL::WaitMoney = 1000;
        mgr.SaveData();
    }
    g_played = ReadAll(g_dir / "save.db");
    sqlite3* db = nullptr;
    sqlite3_open((g_dir / "save.db").c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT key FROM kv ORDER BY key", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        g_keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    sqlite3_close(db);
    if (g_keys.empty()) abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Clear();
    if ((data[0] & 1) == 0) {
        WriteAll(g_dir / "save.db", reinterpret_cast<const char*>(data + 1), size - 1);
    } else {
        WriteAll(g_dir / "save.db", g_played.data(), g_played.size());
        PlantValue(data + 1, size - 1);
    }
    Load();
    // What the first start left must be whole: the next start reads it without a complaint, and it is
    // never a first start again.
    core::LogCapture log;
    Load();
    if (log.Count("load err") != 0 || GLOBAL::bFirst) {
        for (const core::LogLine& line : log.Lines()) std::fprintf(stderr, "%s\n", line.text.c_str());
        abort();
    }
    return 0;
}
