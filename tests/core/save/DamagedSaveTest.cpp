// A save that cannot be read whole: the load logs "load err : " with the reason and goes on with the
// fields not yet read empty; the old file is kept aside (one log line says where) and the next save goes
// to a fresh file, so the player's progress is never overwritten.
#include <gtest/gtest.h>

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
    // A played game on disk, closed (so the file holds everything, no journal).
    void WritePlayedGame() {
        DataMgr mgr(path_);
        mgr.LoadData(false);
        GLOBAL::iJewel = 1234;
        GLOBAL::bTutoCompleted = true;
        GLOBAL::fEnergy = 777;
        for (auto& m : GLOBAL::MuscleStat) m.iLevel = 5;
        mgr.SaveData();
        GLOBAL::ResetForTests();
    }
};

struct Damage {
    const char* name;
    std::function<void(const std::string& path)> apply;
    const char* reason;     // part of the "load err : " line
    bool readsTutorial;     // the damage lies after the tutorial fields in the reading order
    bool copyHoldsTheGame;  // the kept copy still opens and holds the old progress
};

}  // namespace

TEST_F(DamagedSaveTest, LoadLogsTheErrorKeepsTheFileAsideAndSavesToAFreshFile) {
    const Damage cases[] = {
        {"garbage bytes",
         [](const std::string& p) { savetest::WriteBytes(p, std::vector<char>(20000, '\x13')); },
         "not a database", false, false},
        {"truncated",
         [](const std::string& p) {
             auto bytes = savetest::ReadBytes(p);
             bytes.resize(bytes.size() / 2);
             savetest::WriteBytes(p, bytes);
         },
         "malformed", false, false},
        {"value of the wrong type",
         [](const std::string& p) {
             savetest::RawExec(p, "UPDATE kv SET type = 1, value = 1 WHERE key = 'iJewel'");
         },
         "key \"iJewel\" holds a bool, not an integer", true, true},
        {"achievement counter without its tiers",
         [](const std::string& p) { savetest::RawExec(p, "DELETE FROM kv WHERE key = 'AchiveLv5'"); },
         "missing key \"AchiveLv5\"", true, true},
        {"level out of range",
         [](const std::string& p) {
             // Level 5000 in muscle group 2's record: a number no table has a row for.
             savetest::RawExec(
                 p, "UPDATE kv SET value = x'88130000' || substr(value, 5) WHERE key = 'MuscleStat2'");
         },
         "level 5000 out of range", true, true},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        WritePlayedGame();
        c.apply(path_);
        const std::vector<char> damagedBytes = savetest::ReadBytes(path_);

        core::LogCapture log;
        {
            DataMgr mgr(path_);
            mgr.LoadData(false);
            EXPECT_TRUE(GLOBAL::bLoadEnd);
            ASSERT_EQ(log.Count("load err : "), 1u);
            for (const core::LogLine& line : log.Lines()) {
                if (line.text.rfind("load err : ", 0) == 0) {
                    EXPECT_NE(line.text.find(c.reason), std::string::npos) << line.text;
                }
            }
            // Fields before the damage were read; those after it keep the empty values.
            EXPECT_EQ(GLOBAL::bTutoCompleted, c.readsTutorial);
            EXPECT_EQ(GLOBAL::fEnergy, T_BigInteger(0));

            const std::string kept = path_ + ".damaged-20261222-215000";
            EXPECT_EQ(mgr.DamagedCopy(), kept);
            EXPECT_EQ(log.Count(kept), 1u) << "one line says where the old file is";
            EXPECT_EQ(savetest::ReadBytes(kept), damagedBytes);

            // The next full save goes to a fresh file; the copy keeps its bytes.
            mgr.SaveData();
            EXPECT_EQ(savetest::ReadBytes(kept), damagedBytes);
            if (c.copyHoldsTheGame) {
                core::SaveStore copy(kept);
                EXPECT_TRUE(copy.LoadBool("bTutoCompleted"));
                EXPECT_EQ(copy.LoadStat("MuscleStat0").iLevel, 5);
                EXPECT_EQ(copy.LoadBigInteger("fEnergy"), T_BigInteger(777));
            }
        }
        // The fresh file is a whole, readable save.
        GLOBAL::ResetForTests();
        core::LogCapture second;
        DataMgr again(path_);
        again.LoadData(false);
        EXPECT_EQ(second.Count("load err : "), 0u);
        EXPECT_FALSE(GLOBAL::bFirst);
        EXPECT_TRUE(again.DamagedCopy().empty());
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
