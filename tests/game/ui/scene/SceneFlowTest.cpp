// Scene tests of the start-up and the scene flow: the real first and intro scenes on a temporary data
// directory, a first start through the intro and a second launch straight into the game. The game and
// mini-game scenes are small stand-ins made in memory, so that these tests follow the flow, not the
// content of those scenes.
//
// Contents
//   1. Fixture: stand-in scenes, a harness per launch, copying the save between launches
//   2. First start and later starts
//   3. Start-up variants and waiting for the load
//   4. Scene changes
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/save/DataMgr.h"
#include "core/state/GLOBAL.h"
#include "engine/files/DataDir.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/ui/scene/SceneBehaviours.h"
#include "game/ui/scene/SceneMgr.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Prj::Manager::SceneMgr;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Manager::DataMgr;
using SCENE = DEFINE::SCENE;

int Idx(SCENE s) {
    return static_cast<int>(s);
}

// --- 1. Fixture ---------------------------------------------------------------------------------------

// Stand-ins for the scenes after the intro: only the scene name matters here.
void AddStandInScenes(engine::Engine& e) {
    for (SCENE s : {SCENE::GAME, SCENE::MINI1, SCENE::MINI2, SCENE::MINI3, SCENE::MINI4})
        e.templates().AddTemplate("Scenes/" + std::string(DEFINE::SCENE_NAME[static_cast<size_t>(s)]),
                                  R"({"size": [750, 1136], "children": [{"name": "StandIn"}]})");
}

struct Launch {
    explicit Launch(std::function<void(engine::Engine&)> extra = {}, std::string scene = "FirstScene") {
        engine::HarnessOptions o;
        o.scene = std::move(scene);
        o.setup = [extra](engine::Engine& e) {
            Prj::Game::RegisterGameBehaviours(e.registry());
            AddStandInScenes(e);
            if (extra) extra(e);
        };
        h = std::make_unique<engine::SceneHarness>(o);
    }
    std::string Scene() { return h->engine().scenes().ActiveSceneName(); }
    std::unique_ptr<engine::SceneHarness> h;
};

class SceneFlowTest : public testing::Test {
protected:
    SceneFlowTest() { GLOBAL::ResetForTests(); }
    ~SceneFlowTest() override { GLOBAL::ResetForTests(); }

    // Copies the save of a running launch (journal folded in first) to keep it for the next launch.
    static void KeepSave(Launch& from, const fs::path& to) {
        ASSERT_NE(DataMgr::Inst, nullptr);
        DataMgr::Inst->CheckpointNow(core::SaveStore::CheckpointMode::Truncate);
        fs::create_directories(to);
        for (const auto& entry : fs::directory_iterator(from.h->dataDir()))
            if (entry.path().filename().string().rfind("save.db", 0) == 0)
                fs::copy_file(entry.path(), to / entry.path().filename(),
                              fs::copy_options::overwrite_existing);
    }
    static std::function<void(engine::Engine&)> RestoreSave(fs::path from) {
        return [from](engine::Engine&) {
            for (const auto& entry : fs::directory_iterator(from))
                fs::copy_file(entry.path(), engine::DataDir::Current() / entry.path().filename());
        };
    }
};

// --- 2. First start and later starts ------------------------------------------------------------------

TEST_F(SceneFlowTest, FreshDataDirectoryLoadsThenPlaysTheIntroThenOpensTheGameScene) {
    Launch run;
    EXPECT_EQ(run.Scene(), "FirstScene");
    ASSERT_NE(SceneMgr::Inst, nullptr);
    EXPECT_EQ(GLOBAL::CurrentSceneIdx, Idx(SCENE::FIRST));
    EXPECT_TRUE(GLOBAL::bLoadEnd);
    EXPECT_TRUE(GLOBAL::bFirst);
    EXPECT_TRUE(fs::exists(run.h->dataDir() / "save.db")) << "the first start writes the full save at once";
    EXPECT_EQ(run.h->engine().clock().targetFrameRate(), 60);

    run.h->StepSeconds(0.15);
    ASSERT_EQ(run.Scene(), "IntroScene");
    EXPECT_EQ(GLOBAL::CurrentSceneIdx, Idx(SCENE::INTRO));
    EXPECT_EQ(GLOBAL::PreviousSceneIdx, Idx(SCENE::FIRST));

    run.h->StepSeconds(5.0);
    EXPECT_EQ(run.Scene(), "IntroScene") << "the intro takes about 5.1 s";
    run.h->StepSeconds(0.5);
    EXPECT_EQ(run.Scene(), "GameScene");
    EXPECT_EQ(GLOBAL::CurrentSceneIdx, Idx(SCENE::GAME));
    EXPECT_EQ(GLOBAL::PreviousSceneIdx, Idx(SCENE::INTRO));
    // The start-up object (store, scene loader, back key) outlives the scenes.
    EXPECT_NE(SceneMgr::Inst, nullptr);
    EXPECT_NE(DataMgr::Inst, nullptr);
    EXPECT_NE(run.h->Find("Managers"), nullptr);
}

TEST_F(SceneFlowTest, SecondLaunchAfterAFullSaveGoesStraightToTheGameSceneWithTheSavedState) {
    const testsupport::TempDir keptDir("flow");
    const fs::path kept = keptDir / "save";
    {
        Launch first;
        first.h->StepSeconds(6);
        ASSERT_EQ(first.Scene(), "GameScene");
        GLOBAL::fMoney = T_BigInteger(987654321);
        GLOBAL::iJewel = 42;
        DataMgr::Inst->SaveData();
        KeepSave(first, kept);
    }
    GLOBAL::ResetForTests();

    Launch second(RestoreSave(kept));
    EXPECT_FALSE(GLOBAL::bFirst);
    second.h->StepSeconds(0.15);
    EXPECT_EQ(second.Scene(), "GameScene");
    EXPECT_EQ(GLOBAL::PreviousSceneIdx, Idx(SCENE::FIRST));
    EXPECT_FALSE(second.h->LogContains("scene activated: IntroScene"));
    EXPECT_EQ(GLOBAL::fMoney, T_BigInteger(987654321));
    EXPECT_EQ(GLOBAL::iJewel, 42);
    fs::remove_all(kept);
}

// The first start's own full save already marks the game as started: leaving during the intro does not
// bring the intro back.
TEST_F(SceneFlowTest, LeavingDuringTheIntroStillSkipsItOnTheNextLaunch) {
    const testsupport::TempDir keptDir("intro");
    const fs::path kept = keptDir / "save";
    {
        Launch first;
        first.h->StepSeconds(1);
        ASSERT_EQ(first.Scene(), "IntroScene");
        KeepSave(first, kept);
    }
    GLOBAL::ResetForTests();
    Launch second(RestoreSave(kept));
    second.h->StepSeconds(0.15);
    EXPECT_EQ(second.Scene(), "GameScene");
    fs::remove_all(kept);
}

// --- 3. Start-up variants and waiting for the load ----------------------------------------------------

struct StartUpCase {
    const char* cls;
    int frameRate;        // the target frame rate after start-up
    bool keepsItsObject;  // the start-up object is still there in the next scene
};

class StartUpVariant : public SceneFlowTest, public testing::WithParamInterface<StartUpCase> {};

TEST_P(StartUpVariant, LoadsAndOpensTheIntroOnAFirstStart) {
    const StartUpCase c = GetParam();
    const std::string scene = std::string(R"({"size": [750, 1136], "children": [
        {"name": "Kept", "behaviours": [{"class": "DataMgrHost"}, {"class": "SceneMgr"}]},
        {"name": "StartUp", "behaviours": [{"class": ")") +
                              c.cls + R"("}]}]})";
    Launch run([scene](engine::Engine& e) { e.templates().AddTemplate("Scenes/StartUpScene", scene); },
               "StartUpScene");
    EXPECT_TRUE(GLOBAL::bLoadEnd);
    EXPECT_EQ(run.h->engine().clock().targetFrameRate(), c.frameRate);
    run.h->StepSeconds(0.15);
    EXPECT_EQ(run.Scene(), "IntroScene");
    EXPECT_EQ(run.h->Find("StartUp") != nullptr, c.keepsItsObject);
    EXPECT_NE(run.h->Find("Kept"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(SceneFlow, StartUpVariant,
                         testing::Values(StartUpCase{"MainMgr", 60, true}, StartUpCase{"Logo", -1, false}),
                         [](const testing::TestParamInfo<StartUpCase>& p) {
                             return std::string(p.param.cls);
                         });

TEST_F(SceneFlowTest, GoOnWaitsWithoutLimitUntilTheLoadHasEnded) {
    // No save store in this first scene: the load cannot run and bLoadEnd stays false.
    Launch run(
        [](engine::Engine& e) {
            e.templates().AddTemplate("Scenes/NoStoreScene", R"({"size": [750, 1136], "children": [
            {"name": "Managers", "behaviours": [{"class": "SceneMgr"}, {"class": "MainMgr"}]}]})");
        },
        "NoStoreScene");
    EXPECT_TRUE(run.h->LogContains("no save store"));
    run.h->StepSeconds(30);
    EXPECT_EQ(run.Scene(), "NoStoreScene");
    GLOBAL::bLoadEnd = true;
    GLOBAL::bFirst = false;
    run.h->StepSeconds(0.1);
    run.h->StepFrames(2);
    EXPECT_EQ(run.Scene(), "GameScene");
}

TEST_F(SceneFlowTest, RegistersEveryClassTheStartUpScenesName) {
    engine::BehaviourRegistry registry;
    Prj::Manager::RegisterSceneBehaviours(registry);
    for (const char* name : {"SceneMgr", "MainMgr", "Logo", "IntroMgr", "BackKeyMgr", "DataMgrHost"})
        EXPECT_TRUE(registry.Contains(name)) << name;
}

// --- 4. Scene changes ---------------------------------------------------------------------------------

class SceneChangeTest : public SceneFlowTest {
protected:
    SceneChangeTest() { run.h->StepSeconds(6); }  // into the game scene through the intro
    Launch run;
};

TEST_F(SceneChangeTest, EveryChangeResetsTimeScaleAndPopupFlagAndOpensTheTouchGate) {
    ASSERT_EQ(run.Scene(), "GameScene");
    run.h->engine().clock().SetTimeScale(0);
    GLOBAL::bPopupShow = true;
    GLOBAL::bTouch = false;
    SceneMgr::Inst->ChangeScene(SCENE::MINI2);
    EXPECT_EQ(run.h->engine().clock().timeScale(), 1.0f);
    EXPECT_FALSE(GLOBAL::bPopupShow);
    EXPECT_TRUE(GLOBAL::bTouch);
    EXPECT_EQ(run.Scene(), "GameScene") << "the new scene activates on a later frame";
    run.h->StepFrames(1);
    EXPECT_EQ(run.Scene(), "GameScene_Minigame01");
    EXPECT_TRUE(SceneMgr::Inst->async && SceneMgr::Inst->async->isDone);
}

TEST_F(SceneChangeTest, ReturningFromAMiniGameLeavesItsIndexAsThePreviousScene) {
    for (SCENE mini : {SCENE::MINI1, SCENE::MINI2, SCENE::MINI3, SCENE::MINI4}) {
        SceneMgr::Inst->ChangeScene(mini);
        run.h->StepFrames(2);
        ASSERT_EQ(run.Scene(), DEFINE::SCENE_NAME[static_cast<size_t>(mini)]);
        EXPECT_EQ(GLOBAL::CurrentSceneIdx, Idx(mini));
        EXPECT_EQ(GLOBAL::PreviousSceneIdx, Idx(SCENE::GAME));
        SceneMgr::Inst->ChangeScene(SCENE::GAME);
        run.h->StepFrames(2);
        EXPECT_EQ(run.Scene(), "GameScene");
        EXPECT_EQ(GLOBAL::PreviousSceneIdx, Idx(mini));
    }
}

TEST_F(SceneChangeTest, ASceneThatCannotOpenLeavesTheIndicesOnTheSceneStillShown) {
    // A PvP scene that cannot be read: the game scene stays, and so must the indices that other parts read.
    run.h->engine().templates().AddTemplate("Scenes/GameScene_PVP", "{ not a scene");
    GLOBAL::PreviousSceneIdx = Idx(SCENE::MINI3);
    SceneMgr::Inst->ChangeScene(SCENE::PVP);
    run.h->StepFrames(3);
    EXPECT_EQ(run.Scene(), "GameScene");
    EXPECT_EQ(GLOBAL::CurrentSceneIdx, Idx(SCENE::GAME));
    EXPECT_EQ(GLOBAL::PreviousSceneIdx, Idx(SCENE::MINI3));
    EXPECT_TRUE(run.h->LogContains("scene GameScene_PVP could not be opened"));
}

}  // namespace
