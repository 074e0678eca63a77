// The prepared late-game save: what a load makes of it, and that it never replaces a save.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/save/DataMgr.h"
#include "core/state/GLOBAL.h"
#include "core/time/WallClock.h"
#include "harnok-sim/LateGameState.h"
#include "support/TempDir.h"

namespace {

using Quellin::Global::GLOBAL;

// Writes the generated save into an empty folder and loads it back through DataMgr, then tries the
// same write on a folder that already has a save.db and expects an error with the old text intact.
// The loaded values land in the static fields of GLOBAL, which outlive a test, so both tests reset
// them on the way out. The first also resets between writing and loading, so its checks see what
// came from the file.
TEST(LateGameState, LoadsAsEveryStatAtTheTopWithEverythingOwned) {
    const testsupport::TempDir dir("lategame");
    const auto now = core::DateTime::FromCivil(2024, 3, 15, 12, 0, 0);
    std::string error;
    GLOBAL::ResetForTests();
    ASSERT_TRUE(harnok::WriteLateGameSave(dir.path(), now, error)) << error;

    GLOBAL::ResetForTests();
    core::WallClock::Install(std::make_shared<core::ManualWallClock>(now));
    {
        Quellin::Manager::DataMgr data((dir / "save.db").string());
        data.LoadData(false);
        EXPECT_FALSE(GLOBAL::bFirst);
        EXPECT_EQ(GLOBAL::MentalStat.iLevel, 200);
        for (const auto& muscle : GLOBAL::MuscleStat) EXPECT_EQ(muscle.iLevel, 200);
        EXPECT_EQ(GLOBAL::iMusclePoint, 9 * 199);
        EXPECT_EQ(GLOBAL::MyJob, 19);
        EXPECT_EQ(GLOBAL::WaitMoney, 70);
        EXPECT_EQ(GLOBAL::iSelectBG, 21);
        EXPECT_EQ(GLOBAL::iSelectVehicle, 21);
        // A 1 followed by 150 zeros has 151 digits.
        EXPECT_EQ(GLOBAL::fMoney.ToString().size(), 151u) << "10^150";
        EXPECT_GT(GLOBAL::WaitEnergy, T_BigInteger(1000000));
        EXPECT_TRUE(GLOBAL::bTutoCompleted);
        EXPECT_FALSE(GLOBAL::bShowRewardPopup) << "saved at the start: no time away to pay";
    }
    // The block has ended, so DataMgr is destroyed while the fixed clock is still installed.
    core::WallClock::Install(nullptr);
    GLOBAL::ResetForTests();
}

TEST(LateGameState, RefusesAFolderThatHoldsASave) {
    const testsupport::TempDir dir("lategame");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // write is tried.
    std::ofstream(dir / "save.db") << "a player's progress";
    std::string error;
    EXPECT_FALSE(
        harnok::WriteLateGameSave(dir.path(), core::DateTime::FromCivil(2024, 3, 15, 12, 0, 0), error));
    EXPECT_NE(error.find("exists"), std::string::npos) << error;
    std::ifstream kept(dir / "save.db");
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "a player's progress");
    GLOBAL::ResetForTests();
}

}  // namespace
