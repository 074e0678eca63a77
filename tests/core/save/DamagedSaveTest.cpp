// A save that cannot be read whole. One bad value costs only itself: it falls back to its default with
// one "load err : " line naming the key and the repaired game is saved at once. A file that is damaged
// itself is kept aside (one log line says where); what still reads is saved at once to a fresh file, so
// the player's progress is never overwritten and the next start is never a first start by accident.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "SaveTestSupport.h"
#include "core/log/Log.h"
#include "core/save/DataMgr.h"
#include "core/state/GLOBAL.h"

using Quellin::Global::GLOBAL;
using Quellin::Manager::DataMgr;

namespace {

class DamagedSaveTest : public savetest::SaveTest {
protected:
    void WritePlayedGame() { savetest::WritePlayedGame(path_); }
};

struct Damage {
    const char* name;
    std::function<void(const std::string& path)> apply;
    const char* reason;  // part of a "load err : " line
    bool keepsTheGame;   // enough of the file reads to bring the game back
};

}  // namespace

TEST_F(DamagedSaveTest, ADamagedFileIsKeptAsideAndWhatStillReadsIsSavedAtOnceToAFreshFile) {
    const Damage cases[] = {
        {"garbage bytes",
         [](const std::string& p) { savetest::WriteBytes(p, std::vector<char>(20000, '\x13')); },
         "not a database", false},
        {"truncated",
         [](const std::string& p) {
             auto bytes = savetest::ReadBytes(p);
             bytes.resize(bytes.size() / 2);
             savetest::WriteBytes(p, bytes);
         },
         "malformed", false},
        {"one page overwritten",
         [](const std::string& p) {
             // The last page: a leaf of the table; the pages before it still read.
             auto bytes = savetest::ReadBytes(p);
             std::fill(bytes.end() - 4096, bytes.end(), '\x13');
             savetest::WriteBytes(p, bytes);
         },
         "malformed", true},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        WritePlayedGame();
        c.apply(path_);
        const std::vector<char> damagedBytes = savetest::ReadBytes(path_);

        core::LogCapture log;
        bool shownFirst = false;
        {
            DataMgr mgr(path_);
            mgr.LoadData(false);
            EXPECT_TRUE(GLOBAL::bLoadEnd);
            EXPECT_GE(log.Count("load err : "), 1u);
            EXPECT_TRUE(log.Contains(c.reason));
            EXPECT_EQ(GLOBAL::bTutoCompleted, c.keepsTheGame);
            shownFirst = GLOBAL::bFirst;

            const std::string kept = path_ + ".damaged-20261222-215000";
            EXPECT_EQ(mgr.DamagedCopy(), kept);
            EXPECT_EQ(log.Count(kept), 1u) << "one line says where the old file is";
            EXPECT_EQ(savetest::ReadBytes(kept), damagedBytes);
        }
        // Quit before any autosave: the fresh file already holds the game the player was shown.
        const bool tutorial = GLOBAL::bTutoCompleted;
        const int jewels = GLOBAL::iJewel;
        GLOBAL::ResetForTests();
        core::LogCapture second;
        DataMgr again(path_);
        again.LoadData(false);
        EXPECT_EQ(second.Count("load err : "), 0u);
        EXPECT_FALSE(GLOBAL::bFirst) << "the next start is never a first start by accident";
        EXPECT_EQ(GLOBAL::bTutoCompleted, tutorial);
        EXPECT_EQ(GLOBAL::iJewel, jewels);
        EXPECT_EQ(shownFirst, !c.keepsTheGame);
        EXPECT_TRUE(again.DamagedCopy().empty());
    }
}

TEST_F(DamagedSaveTest, OneBadValueFallsBackToItsDefaultAloneAndTheRepairedGameIsSavedAtOnce) {
    struct BadValue {
        const char* name;
        const char* sql;
        const char* key;  // the one line names it
        std::function<void()> expectDefault;
    };
    const BadValue cases[] = {
        {"jewels as text", "UPDATE kv SET type = 2, value = 'many' WHERE key = 'iJewel'", "iJewel",
         [] { EXPECT_EQ(GLOBAL::iJewel, 0); }},
        {"jewels of another type", "UPDATE kv SET type = 1, value = 1 WHERE key = 'iJewel'", "iJewel",
         [] { EXPECT_EQ(GLOBAL::iJewel, 0); }},
        {"job out of the table", "UPDATE kv SET value = 999 WHERE key = 'MyJob'", "MyJob",
         [] { EXPECT_EQ(GLOBAL::MyJob, -1); }},
        {"money as 700 digits", "UPDATE kv SET value = printf('%.700c', '9') WHERE key = 'fMoney'", "fMoney",
         [] { EXPECT_EQ(GLOBAL::fMoney, T_BigInteger(0)); }},
        {"achievement counter without its tiers", "DELETE FROM kv WHERE key = 'AchiveLv5'", "AchiveLv5",
         [] { EXPECT_EQ(GLOBAL::AchiveLv[5], 0); }},
        // Level 5000 in muscle group 2's record: a number no table has a row for.
        {"level out of range",
         "UPDATE kv SET value = x'88130000' || substr(value, 5) WHERE key = 'MuscleStat2'", "MuscleStat2",
         [] { EXPECT_EQ(GLOBAL::MuscleStat[2].iLevel, 1); }},
    };
    for (const BadValue& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        WritePlayedGame();
        savetest::RawExec(path_, c.sql);

        core::LogCapture log;
        {
            DataMgr mgr(path_);
            mgr.LoadData(false);
            ASSERT_EQ(log.Count("load err : "), 1u);
            EXPECT_TRUE(log.Contains(std::string("load err : ") + c.key));
            c.expectDefault();
            // Everything else came back.
            EXPECT_TRUE(GLOBAL::bTutoCompleted);
            EXPECT_EQ(GLOBAL::fEnergy, T_BigInteger(777));
            EXPECT_EQ(GLOBAL::MuscleStat[0].iLevel, 5);
            EXPECT_FALSE(GLOBAL::bFirst);
            EXPECT_TRUE(mgr.DamagedCopy().empty()) << "a readable file is never set aside";
        }
        for (const std::string& name : savetest::FilesIn(dir_))
            EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
        // The repaired game is on disk already: the next start reads it without a complaint.
        GLOBAL::ResetForTests();
        core::LogCapture second;
        DataMgr again(path_);
        again.LoadData(false);
        EXPECT_EQ(second.Count("load err : "), 0u);
        c.expectDefault();
        EXPECT_EQ(GLOBAL::fEnergy, T_BigInteger(777));
    }
}

TEST_F(DamagedSaveTest, AnUnreadablePhotoIsNoPhotoAndNothingElse) {
    WritePlayedGame();
    savetest::RawExec(path_, "INSERT INTO kv VALUES('tFace', 5, x'00112233'), ('bFaceHave', 1, 1)");
    core::LogCapture log;
    DataMgr mgr(path_);
    mgr.LoadPicture();
    EXPECT_FALSE(GLOBAL::bFaceHave);
    EXPECT_TRUE(GLOBAL::tFace.IsEmpty());
    EXPECT_EQ(log.Count("load err : "), 1u);
    mgr.LoadData(false);
    EXPECT_TRUE(mgr.DamagedCopy().empty()) << "a bad photo does not make the save damaged";
    EXPECT_EQ(GLOBAL::iJewel, 1234);
}

TEST_F(DamagedSaveTest, AnEmptyFileOrOneWithoutTheGameTableStartsANewGameAndSaysSo) {
    const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
        {"was empty (0 bytes)", [](const std::string& p) { savetest::WriteBytes(p, {}); }},
        {"held no game table", [](const std::string& p) { savetest::RawExec(p, "CREATE TABLE other(x)"); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        TearDown();
        SetUp();
        make(path_);
        core::LogCapture log;
        DataMgr mgr(path_);
        mgr.LoadData(false);
        EXPECT_TRUE(GLOBAL::bFirst);
        EXPECT_EQ(log.Count(what), 1u);
    }
}

void savetest::WritePlayedGame(const std::string& path) {
    DataMgr mgr(path);
    mgr.LoadData(false);
    GLOBAL::iJewel = 1234;
    GLOBAL::bTutoCompleted = true;
    GLOBAL::fEnergy = 777;
    for (auto& m : GLOBAL::MuscleStat) m.iLevel = 5;
    mgr.SaveData();
    GLOBAL::ResetForTests();
}

TEST_F(DamagedSaveTest, AKeyStoredTwiceIsDamageTheQuickCheckMissesAndTheRepairGoesToAFreshFile) {
    WritePlayedGame();
    // A damaged table whose rows are no longer unique by key: a bad "iJewel" sits beside the good one,
    // and a repair written over the file would land on one copy and leave the other.
    savetest::RawExec(
        path_,
        "CREATE TABLE kv2(key TEXT NOT NULL, type INTEGER NOT NULL, value, PRIMARY KEY(key, type))"
        " WITHOUT ROWID;"
        "INSERT INTO kv2 SELECT * FROM kv; INSERT INTO kv2 VALUES('iJewel', 1, 1);"
        "DROP TABLE kv; ALTER TABLE kv2 RENAME TO kv; PRAGMA writable_schema=ON;"
        "UPDATE sqlite_schema SET sql = 'CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER"
        " NOT NULL, value) WITHOUT ROWID' WHERE name = 'kv'");
    {
        core::LogCapture log;
        DataMgr mgr(path_);
        mgr.LoadData(false);
        EXPECT_TRUE(log.Contains("load err : iJewel"));
        EXPECT_FALSE(mgr.DamagedCopy().empty());
        EXPECT_TRUE(GLOBAL::bTutoCompleted);
    }
    GLOBAL::ResetForTests();
    core::LogCapture second;
    DataMgr again(path_);
    again.LoadData(false);
    EXPECT_EQ(second.Count("load err : "), 0u);
    EXPECT_TRUE(GLOBAL::bTutoCompleted);
    EXPECT_EQ(GLOBAL::fEnergy, T_BigInteger(777));
    EXPECT_FALSE(GLOBAL::bFirst);
}
