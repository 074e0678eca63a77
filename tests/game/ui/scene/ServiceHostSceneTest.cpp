// The whole-run services on the real scenes: built once by the first scene's host and kept across
// scene changes, so the ad service is not rebuilt and the banner not asked for again.
#include <gtest/gtest.h>

#include <string>

#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "game/GameBehaviours.h"
#include "game/calls/SceneCalls.h"
#include "services/ads/AdsMgr.h"
#include "services/host/ServiceHost.h"

namespace {

using Prj::Manager::AdsMgr;
using Prj::Manager::ServiceHost;
using Quellin::Global::GLOBAL;
using SCENE = Quellin::Global::DEFINE::SCENE;

struct ServiceHostScene : testing::Test {
    ServiceHostScene() { GLOBAL::ResetForTests(); }
    ~ServiceHostScene() override { GLOBAL::ResetForTests(); }

    static engine::HarnessOptions Options(std::string scene) {
        engine::HarnessOptions o;
        o.scene = std::move(scene);
        o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
        return o;
    }
    static std::string SceneOf(engine::SceneHarness& h) { return h.engine().scenes().ActiveSceneName(); }
    // Counts the AdsMgr behaviours in the whole tree.
    static int AdsMgrCount(const engine::Node& n) {
        int count = n.GetBehaviour<AdsMgr>() ? 1 : 0;
        for (const auto& c : n.children()) count += AdsMgrCount(*c);
        return count;
    }
};

TEST_F(ServiceHostScene, GameToIntroToGameKeepsTheOneAdServiceOfTheFirstScene) {
    engine::SceneHarness h(Options("FirstScene"));
    h.StepFrames(2);
    ASSERT_NE(AdsMgr::Inst, nullptr) << "the first scene's host builds the ad manager";
    const engine::Ref<AdsMgr> ads(AdsMgr::Inst);
    const engine::Ref<ServiceHost> host(ServiceHost::Inst);
    const auto* service = AdsMgr::Inst->service();
    ASSERT_NE(service, nullptr);

    h.StepSeconds(6.0);  // through the intro of a first start
    ASSERT_EQ(SceneOf(h), "GameScene");
    ASSERT_TRUE(Prj::Calls::Scene::ChangeScene(SCENE::INTRO));
    h.StepSeconds(0.5);
    ASSERT_EQ(SceneOf(h), "IntroScene");
    h.StepSeconds(6.0);  // the intro opens the game scene again
    ASSERT_EQ(SceneOf(h), "GameScene");

    EXPECT_TRUE(ads) << "the ad manager outlived three scene changes";
    EXPECT_EQ(AdsMgr::Inst, ads.Get());
    EXPECT_EQ(AdsMgr::Inst->service(), service) << "the service was built (and the banner asked) once";
    EXPECT_EQ(ServiceHost::Inst, host.Get()) << "the game scene's own host stood aside";
    EXPECT_EQ(AdsMgrCount(h.engine().Root()), 1);
}

TEST_F(ServiceHostScene, GameSceneOpenedDirectlyHostsItsOwnServicesForTheRun) {
    engine::SceneHarness h(Options("GameScene"));
    h.StepFrames(2);
    ASSERT_NE(AdsMgr::Inst, nullptr);
    ASSERT_NE(ServiceHost::Inst, nullptr);
    EXPECT_EQ(ServiceHost::Inst->node()->parent(), &h.engine().PersistentRoot()) << "kept out of the scene";
    EXPECT_EQ(AdsMgrCount(h.engine().Root()), 1);
}

}  // namespace
