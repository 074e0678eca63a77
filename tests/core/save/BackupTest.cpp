// Daily backups: the first full save of each day of play copies the save to backups/save-yyyyMMdd.db
// (the last seven days are kept), and a backup copied back over save.db is a whole game again.
#include <gtest/gtest.h>

#include <filesystem>

#include "SaveTestSupport.h"
#include "core/save/DataMgr.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"

using core::DateTime;
using Quellin::Global::GLOBAL;
using Quellin::Manager::DataMgr;
namespace fs = std::filesystem;

namespace {

class BackupTest : public savetest::SaveTest {};

}  // namespace

TEST_F(BackupTest, TheFirstFullSaveOfADayKeepsACopyAndTheLastSevenDaysStay) {
    const DateTime first = DateTime::FromCivil(2026, 12, 20, 9, 0, 0);
    clock_->Set(first.AddDays(-1));
    DataMgr mgr(path_);
    mgr.LoadData(false);
    for (int day = 0; day < 9; ++day) {
        clock_->Set(first.AddDays(day));
        GLOBAL::iJewel = 100 + day;
        mgr.SaveData();
        // Later saves of the same day leave its copy alone.
        clock_->Advance(3 * 3600 * 1000);
        GLOBAL::iJewel = 900;
        mgr.SaveData();
    }
    const std::string backups = dir_ + "/backups";
    std::vector<std::string> expected;
    for (int day = 2; day < 9; ++day) {
        const DateTime d = first.AddDays(day);
        char name[32];
        std::snprintf(name, sizeof name, "save-%04d%02d%02d.db", d.Year(), d.Month(), d.Day());
        expected.push_back(name);
    }
    EXPECT_EQ(savetest::FilesIn(backups), expected);
    core::SaveStore copy(backups + "/" + expected.front());
    EXPECT_EQ(copy.LoadInt("iJewel"), 102);
}

TEST_F(BackupTest, ABackupCopiedOverTheSaveRestoresThatDaysGame) {
    {
        DataMgr mgr(path_);
        mgr.LoadData(false);
        GLOBAL::iJewel = 55;
        GLOBAL::bTutoCompleted = true;
        clock_->Advance(24 * 3600 * 1000);
        mgr.SaveData();
        GLOBAL::iJewel = 1;
        mgr.SaveData();
    }
    const std::string backup = dir_ + "/backups/save-20261223.db";
    ASSERT_TRUE(fs::exists(backup));
    EXPECT_EQ(savetest::ReadBytes(backup).size() % 4096, 0u) << "a self-contained database file";
    // The restore as the README gives it: the game closed, journal files gone, the copy in place.
    fs::remove(path_ + "-wal");
    fs::remove(path_ + "-shm");
    fs::copy_file(backup, path_, fs::copy_options::overwrite_existing);
    GLOBAL::ResetForTests();
    DataMgr restored(path_);
    restored.LoadData(false);
    EXPECT_EQ(GLOBAL::iJewel, 55);
    EXPECT_TRUE(GLOBAL::bTutoCompleted);
    EXPECT_FALSE(GLOBAL::bFirst);
}
