// Checkpoints move the journal's commits into the main file, off the frame path, and keep the journal
// file small however long the game runs. Checked by what is on disk: the main file alone must hold the
// saves, and the journal's size must stay bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "SaveTestSupport.h"
#include "core/save/DataMgr.h"
#include "core/save/SaveKeys.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"

using core::SaveStore;
using Quellin::Global::GLOBAL;
using Quellin::Manager::DataMgr;
namespace fs = std::filesystem;

namespace {

constexpr uintmax_t kJournalBound = 4u << 20;

class CheckpointTest : public savetest::SaveTest {
protected:
    // The main file as it would be read after a power cut that took the journal with it.
    std::string MainFileAlone() {
        const std::string copy = dir_ + "/main-alone.db";
        fs::copy_file(path_, copy, fs::copy_options::overwrite_existing);
        return copy;
    }
};

}  // namespace

TEST_F(CheckpointTest, TheWorkersCheckpointCopiesTheCommitsIntoTheMainFile) {
    SaveStore writer(path_);
    for (int i = 0; i < 50; ++i)
        writer.SaveInt(Quellin::Manager::SaveKeys::Indexed("k", static_cast<size_t>(i)), i);
    EXPECT_FALSE(SaveStore(MainFileAlone()).Exists("k49")) << "without a checkpoint the main file is empty";

    writer.RequestCheckpoint();
    writer.WaitForCheckpoints();
    EXPECT_GT(fs::file_size(path_), 4096u);
    SaveStore alone(MainFileAlone());
    EXPECT_EQ(alone.LoadInt("k49"), 49);
}

TEST_F(CheckpointTest, HoursOfPlayKeepTheJournalBoundedAndTheMainFileAMinuteBehindAtMost) {
    struct Pace {
        const char* name;
        bool waitForTheWorker;  // false: the saves run far ahead of the worker (headless fast-forward)
    };
    for (const Pace pace : {Pace{"real time", true}, Pace{"fast-forward", false}}) {
        SCOPED_TRACE(pace.name);
        TearDown();
        SetUp();
        DataMgr mgr(path_);
        mgr.LoadData(false);
        uintmax_t largest = 0;
        // Two hours as the game writes them: an achievement entry per income tick, twice a second, and
        // the full save with its checkpoint every minute.
        for (int minute = 1; minute <= 120; ++minute) {
            for (int second = 0; second < 60; ++second) {
                GLOBAL::AchiveData[0] = minute * 60 + second;
                mgr.SaveAchive(0);
                mgr.SaveAchive(1);
            }
            GLOBAL::iJewel = minute;
            mgr.SaveData();
            mgr.Checkpoint();
            if (pace.waitForTheWorker) {
                mgr.Store().WaitForCheckpoints();
                EXPECT_EQ(SaveStore(MainFileAlone()).LoadInt("iJewel"), minute);
            }
            largest = std::max(largest, fs::file_size(path_ + "-wal"));
        }
        EXPECT_EQ(mgr.FailedSaves(), 0);
        EXPECT_LT(largest, kJournalBound);
        mgr.Store().WaitForCheckpoints();
        EXPECT_GE(SaveStore(MainFileAlone()).LoadInt("iJewel"), pace.waitForTheWorker ? 120 : 1);
    }
}
