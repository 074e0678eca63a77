#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "core/log/Log.h"

namespace {

std::vector<std::string>* gJournal = nullptr;

class SceneProbe : public enginetest::Recorder {
public:
    SceneProbe() : Recorder(gJournal, "probe") {}
};

class Keeper : public engine::Behaviour {
public:
    void Awake() override { engine().DontDestroyOnLoad(node()); }
};

struct Scenes : testing::Test {
    std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
    core::LogCapture log;
    engine::Engine engine;
    void SetUp() override {
        gJournal = &journal;
        engine.registry().Register<SceneProbe>("SceneProbe");
        engine.registry().Register<Keeper>("Keeper");
        engine.templates().AddTemplate("Scenes/FirstScene", R"({"children": [
            {"name": "Probe", "behaviours": [{"class": "SceneProbe"}]},
            {"name": "MainMgr", "behaviours": [{"class": "Keeper"}]}]})");
        engine.templates().AddTemplate("Scenes/GameScene", R"({"children": [{"name": "Hud"}]})");
    }
    void TearDown() override { gJournal = nullptr; }
};

TEST_F(Scenes, LoadActivatesOnALaterFrameAndTheOldSceneIsDisabledAndDestroyed) {
    auto first = engine.scenes().LoadSceneAsync("FirstScene");
    EXPECT_FALSE(first->isDone);
    engine.Step(0.016f);
    ASSERT_TRUE(first->isDone);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "FirstScene");
    EXPECT_THAT(journal, testing::ElementsAre("probe.Awake", "probe.OnEnable", "probe.Start"));
    EXPECT_TRUE(log.Contains("scene activated: FirstScene"));

    journal.clear();
    auto game = engine.scenes().LoadSceneAsync("GameScene");
    EXPECT_NE(engine.Find("Probe"), nullptr);  // nothing changes in the frame of the request
    engine.Step(0.016f);
    EXPECT_TRUE(game->isDone);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "GameScene");
    EXPECT_THAT(journal, testing::ElementsAre("probe.OnDisable", "probe.OnDestroy"));
    EXPECT_EQ(engine.Find("Probe"), nullptr);
    EXPECT_NE(engine.Find("Hud"), nullptr);
    EXPECT_NE(engine.Find("MainMgr"), nullptr);  // kept across the change
    EXPECT_TRUE(log.Contains("scene activated: GameScene"));
}

TEST_F(Scenes, RequestFromInsideAFrameWaitsForTheNextFrame) {
    class Loader : public engine::Behaviour {
    public:
        void Start() override { engine().scenes().LoadSceneAsync("GameScene"); }
    };
    engine.CreateNode("Loader")->AddBehaviour<Loader>();
    engine.Step(0.016f);
    EXPECT_EQ(engine.Find("Hud"), nullptr);
    engine.Step(0.016f);
    EXPECT_NE(engine.Find("Hud"), nullptr);
    EXPECT_EQ(engine.Find("Loader"), nullptr);
}

TEST_F(Scenes, MissingSceneLogsAndKeepsTheCurrentOne) {
    engine.scenes().LoadSceneAsync("GameScene");
    engine.Step(0.016f);
    auto bad = engine.scenes().LoadSceneAsync("GameScene_Nope");
    engine.Step(0.016f);
    EXPECT_TRUE(bad->isDone);
    EXPECT_TRUE(bad->failed);
    EXPECT_EQ(engine.scenes().ActiveSceneName(), "GameScene");
    EXPECT_NE(engine.Find("Hud"), nullptr);
    EXPECT_TRUE(log.Contains("Scenes/GameScene_Nope"));
}

TEST_F(Scenes, RoutinesOfTheOldSceneDieAndKeptOnesGoOn) {
    engine.scenes().LoadSceneAsync("FirstScene");
    engine.Step(0.016f);
    int oldTicks = 0, keptTicks = 0;
    auto loop = [](int* n) -> engine::Routine {
        for (;;) {
            co_await engine::WaitForSeconds(0.1f);
            ++*n;
        }
    };
    engine.Find("Probe")->GetBehaviour<SceneProbe>()->StartCoroutine(loop(&oldTicks));
    engine.Find("MainMgr")->GetBehaviour<Keeper>()->StartCoroutine(loop(&keptTicks));
    engine.scenes().LoadSceneAsync("GameScene");
    enginetest::StepN(engine, 20, 0.05f);
    EXPECT_EQ(oldTicks, 0);
    EXPECT_EQ(keptTicks, 10);
}

}  // namespace

namespace {

TEST_F(Scenes, SiblingsAfterANodeThatKeepsItselfInAwakeStillWake) {
    engine.templates().AddTemplate("Scenes/KeeperFirst", R"({"children": [
        {"name": "MainMgr", "behaviours": [{"class": "Keeper"}]},
        {"name": "Probe", "behaviours": [{"class": "SceneProbe"}]}]})");
    engine.scenes().LoadSceneAsync("KeeperFirst");
    engine.Step(0.016f);
    EXPECT_THAT(journal, testing::ElementsAre("probe.Awake", "probe.OnEnable", "probe.Start"));
    EXPECT_NE(engine.Find("MainMgr"), nullptr);
}

}  // namespace
