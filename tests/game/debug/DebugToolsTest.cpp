// The developers' commands: the level rules of "mental" and "muscle" with their worked values, the
// refusals that change nothing, and the whole path from the command line into a running game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/DataMgr.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/debug/DebugTools.h"

namespace {

using Quellin::Global::GLOBAL;
using Quellin::Manager::DataMgr;
using Tarvik::Util::DebugTools;

// The stats and balances are static and outlive a test, so they are reset on both sides of each
// one. The data manager keeps its store in memory; the commands are not handed it, yet their saves
// land there, which lets the tests read them back.
struct DebugRules : testing::Test {
    DebugRules() { GLOBAL::ResetForTests(); }
    ~DebugRules() override { GLOBAL::ResetForTests(); }
    DataMgr data{core::SaveStore::kInMemory};
};

TEST_F(DebugRules, MentalRebuildsTheStatAsIfLevelledFromOne) {
    struct Case {
        int level, cost, stat, increment;
    };
    // Each stat is the row above's stat plus its increment: 1 + 1 = 2, 2 + 2 = 4, 4 + 2 = 6.
    // Nothing is reset between rows, so a rebuild that started from the values left by the
    // previous row, and not from level 1, would overshoot.
    for (const Case& c : std::vector<Case>{{1, 15, 1, 1}, {2, 27, 2, 2}, {3, 48, 4, 2}, {4, 86, 6, 3}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        GLOBAL::MentalStat.iLevel = 77;  // whatever it was before
        DebugTools::UpgradeMentalLevel(c.level);
        EXPECT_EQ(GLOBAL::MentalStat.iLevel, c.level);
        EXPECT_EQ(GLOBAL::MentalStat.fLevelUpCost, c.cost);
        EXPECT_EQ(GLOBAL::MentalStat.fCurStat, c.stat);
        EXPECT_EQ(GLOBAL::MentalStat.fPlusStat, c.increment);
        EXPECT_EQ(GLOBAL::TouchEnergy, c.stat);
        EXPECT_EQ(GLOBAL::AchiveData[0], c.level);
        EXPECT_EQ(data.Store().LoadBigInteger("AchiveData0"), c.level) << "saved at once";
        EXPECT_EQ(data.Store().LoadStat("MentalStat").iLevel, c.level);
    }
}

TEST_F(DebugRules, MuscleSetsOneGroupAndRebuildsTheTotalsOfAll) {
    for (auto& m : GLOBAL::MuscleStat) m.iLevel = 1;  // untrained, as loaded
    // Only the level is set here, not the stat. The 2 expected for this group below can therefore
    // come only from the command recomputing groups it was not asked to change.
    GLOBAL::MuscleStat[3].iLevel = 3;                 // another group already trained: stat 2
    DebugTools::UpgradeMuscleLevel(0, 1);
    const auto& chest = GLOBAL::MuscleStat[0];
    EXPECT_EQ(chest.iLevel, 2) << "a muscle shown at level 1 is stored as 2";
    EXPECT_EQ(chest.fCurStat, 1);
    EXPECT_EQ(chest.fLevelUpCost, 180);  // 2 x 60 + 60 x 100 / 100
    EXPECT_EQ(chest.fPlusStat, 1);
    EXPECT_EQ(GLOBAL::MuscleStat[3].fCurStat, 2);
    // The total over all groups: 1 from group 0 and 2 from group 3, while the untrained groups add
    // nothing.
    EXPECT_EQ(GLOBAL::WaitEnergy, 3);
    EXPECT_EQ(GLOBAL::iMusclePoint, 1 + 2);
    EXPECT_EQ(GLOBAL::AchiveData[7], 3);
    EXPECT_EQ(GLOBAL::AchiveData[8], 3);
    EXPECT_EQ(GLOBAL::AchiveData[13], 2);
    EXPECT_EQ(data.Store().LoadBigInteger("AchiveData13"), 2);
}

TEST_F(DebugRules, OutOfRangeArgumentsAreRefusedWithTheirMessageAndChangeNothing) {
    DebugTools tools;  // not on a node: only its console is used
    core::LogCapture log;
    // Levels that none of the lines below ask for, so a refused command that still wrote something
    // would show at the end.
    GLOBAL::MentalStat.iLevel = 5;
    GLOBAL::MuscleStat[0].iLevel = 4;
    struct Case {
        const char* line;
        const char* message;
    };
    for (const Case& c : std::vector<Case>{
             {"muscle 9 3", "The muscle index is from 0 to 8"},
             {"muscle -1 3", "The muscle index is from 0 to 8"},
             {"muscle 0 200",
              "The level is higher or lower than the data. The max level is 200. The min level is 1."},
             {"mental 0", "The level is higher or lower than the data."},
             {"mental 200", "The max level is 200."},
         }) {
        // Several cases expect the same text, so a message left from the case before would let a
        // silent refusal pass.
        log.Clear();
        // Run returns true for a refused command too: the result does not tell a refusal from a
        // success, and only the log line does.
        EXPECT_TRUE(tools.console().Run(c.line));
        EXPECT_TRUE(log.Contains(c.message)) << c.line;
    }
    EXPECT_EQ(GLOBAL::MentalStat.iLevel, 5);
    EXPECT_EQ(GLOBAL::MuscleStat[0].iLevel, 4);
    // The store is checked as well as the statics, because an accepted "mental" writes this key at
    // once.
    EXPECT_FALSE(data.Store().Exists("AchiveData0"));
}

TEST_F(DebugRules, ResourceCommandsAddToTheBalances) {
    DebugTools tools;
    // 47 below the largest 32-bit int, so adding 100 would pass it by 53.
    GLOBAL::iJewel = 2147483600;
    EXPECT_TRUE(tools.console().Run("addenergy 5 b"));
    EXPECT_TRUE(tools.console().Run("addmoney 12"));
    EXPECT_TRUE(tools.console().Run("addjewels 100"));
    // The "b" suffix counts in millions here: 5 x 1,000,000.
    EXPECT_EQ(GLOBAL::fEnergy, 5000000);
    EXPECT_EQ(GLOBAL::fMoney, 12);
    EXPECT_EQ(GLOBAL::iJewel, 2147483647) << "the jewel count stops at its end instead of wrapping";
    // Both the time and the remainder get non-default values first, so that the checks after
    // "resetmini" prove it clears the two together.
    GLOBAL::tMiniTime[2] = core::DateTime::FromCivil(2030, 1, 1, 0, 0, 0);
    GLOBAL::lMiniLeftTime[2] = 3600;
    EXPECT_TRUE(tools.console().Run("resetmini"));
    EXPECT_EQ(GLOBAL::tMiniTime[2], core::DateTime{});
    EXPECT_EQ(GLOBAL::lMiniLeftTime[2], 0);
}

TEST(DebugScene, CommandLinesRunInTheGameOnceItsSceneIsUp) {
    GLOBAL::ResetForTests();
    // Queued before the engine exists: the queue is static, so the commands wait through the
    // scenes that come first. This test does not use the fixture, hence its own resets at the
    // start and end.
    DebugTools::QueueCommands({"addjewels 100", "mental 2"});
    engine::HarnessOptions o;
    o.scene = DebugTools::kSceneName;
    o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
    engine::SceneHarness h(o);
    h.StepSeconds(8);  // first scene, intro, game scene
    EXPECT_TRUE(h.LogContains("scene activated: GameScene"));
    EXPECT_TRUE(h.LogContains("console> mental 2"));
    EXPECT_GE(GLOBAL::iJewel, 100);
    EXPECT_EQ(GLOBAL::MentalStat.iLevel, 2);
    // The same cost as the level 2 row of the table in the first test, so the queued command
    // follows the same rules as the direct call.
    EXPECT_EQ(GLOBAL::MentalStat.fLevelUpCost, 27);
    EXPECT_NE(DebugTools::Inst, nullptr) << "the tools outlive the scene changes";
    GLOBAL::ResetForTests();
}

}  // namespace
