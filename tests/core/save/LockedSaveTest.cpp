// A save file that is only held by another program, or that cannot be written, is not damaged: the load
// waits for a lock and reads a read-only file as it is. Neither is ever set aside or replaced.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SaveTestSupport.h"
#include "core/log/Log.h"
#include "core/save/DataMgr.h"
#include "core/state/GLOBAL.h"

using Quellin::Global::GLOBAL;
using Quellin::Manager::DataMgr;

namespace {

class LockedSaveTest : public savetest::SaveTest {
protected:
    void WritePlayedGame() { savetest::WritePlayedGame(path_); }
};

// Another program's connection that holds the whole file (exclusive locking) until released.
class Holder {
public:
    explicit Holder(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        sqlite3_exec(db_, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    ~Holder() { Release(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    void Release() {
        if (db_ == nullptr) return;
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace

TEST_F(LockedSaveTest, ALockReleasedWhileTheLoadWaitsLoadsTheGame) {
    WritePlayedGame();
    Holder other(path_);
    core::LogCapture log;
    DataMgr mgr(path_);
    mgr.Store().SetBusyTimeout(20);
    mgr.SetLoadAttempts(10, [&](int attempt) {
        if (attempt == 2) other.Release();
    });
    mgr.LoadData(false);
    EXPECT_EQ(GLOBAL::iJewel, 1234);
    EXPECT_TRUE(GLOBAL::bTutoCompleted);
    EXPECT_FALSE(GLOBAL::bFirst);
    EXPECT_TRUE(mgr.DamagedCopy().empty());
    EXPECT_EQ(log.Count("is locked by another program"), 2u);
    EXPECT_EQ(log.Count("load err : "), 0u);
}

TEST_F(LockedSaveTest, AFileStillLockedAfterEveryTryIsLeftAsItIsAndTheRunSavesNothingToIt) {
    WritePlayedGame();
    const std::vector<char> before = savetest::ReadBytes(path_);
    {
        Holder other(path_);
        core::LogCapture log;
        DataMgr mgr(path_);
        mgr.Store().SetBusyTimeout(20);
        mgr.SetLoadAttempts(3);
        mgr.LoadData(false);
        EXPECT_TRUE(GLOBAL::bLoadEnd);
        EXPECT_TRUE(mgr.DamagedCopy().empty());
        EXPECT_TRUE(log.Contains("is still locked by another program"));
        EXPECT_TRUE(mgr.Store().IsInMemory());
        GLOBAL::iJewel = 5;
        mgr.SaveData();
        other.Release();
        mgr.SaveData();
    }
    EXPECT_EQ(savetest::FilesIn(dir_), (std::vector<std::string>{"backups", "save.db"}));
    EXPECT_EQ(savetest::ReadBytes(path_), before);
    GLOBAL::ResetForTests();
    DataMgr again(path_);
    again.LoadData(false);
    EXPECT_EQ(GLOBAL::iJewel, 1234);
}

TEST_F(LockedSaveTest, AReadOnlyFolderLoadsTheGameAndOnlyTheSavesFail) {
    WritePlayedGame();
    const std::vector<char> before = savetest::ReadBytes(path_);
    // Root writes anywhere: the load runs in a child that drops to an unprivileged user, in a folder it
    // may read but not write.
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    ASSERT_EQ(chmod(path_.c_str(), 0644), 0);
    const bool root = geteuid() == 0;
    if (!root) {
        ASSERT_EQ(chmod(dir_.c_str(), 0555), 0);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (root && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
        GLOBAL::ResetForTests();
        DataMgr mgr(path_);
        mgr.LoadData(false);
        int result = 0;
        if (GLOBAL::iJewel != 1234 || !GLOBAL::bTutoCompleted || GLOBAL::bFirst) result |= 1;
        if (!mgr.DamagedCopy().empty()) result |= 2;
        if (!mgr.Store().IsReadOnly()) result |= 4;
        mgr.SaveData();
        if (mgr.FailedSaves() == 0) result |= 8;
        _exit(result);
    }
    int status = 0;
    waitpid(child, &status, 0);
    chmod(dir_.c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: game not loaded, 2: set aside, 4: not read-only, 8: save passed";
    EXPECT_EQ(savetest::FilesIn(dir_), (std::vector<std::string>{"backups", "save.db"}));
    EXPECT_EQ(savetest::ReadBytes(path_), before);
}
