// The routine host, the run-long singleton, the scene-surviving marker and the safe-area shift, each on a
// headless engine.
#include <gtest/gtest.h>

#include <memory>

#include "engine/harness/SceneHarness.h"
#include "sdk/util/CoroutineManager.h"
#include "sdk/util/Dontdestroy.h"
#include "sdk/util/MonoSingleton.h"
#include "sdk/util/SafeArea.h"
#include "sdk/util/UtilBehaviours.h"

namespace {

using namespace Tarvik::Util;

// Runs the utility behaviours inside a headless engine on two small scenes built from JSON
// templates. Scene A holds one node for each behaviour under test, and scene B a single plain
// node, so the nodes found after a load show what survived it. Tests build a harness from these
// options and step one frame before they look up nodes or instances. Scene loads are asynchronous
// and get two more frames to finish.
engine::HarnessOptions Scenes() {
    engine::HarnessOptions o;
    o.scene = "UtilSceneA";
    o.setup = [](engine::Engine& e) {
        // The templates name their behaviours by class string, so the classes have to be in the
        // registry before a scene is built from them.
        RegisterUtilBehaviours(e.registry());
        e.templates().AddTemplate("Scenes/UtilSceneA", R"({"children": [
            {"name": "Host", "behaviours": [{"class": "CoroutineManager"}]},
            {"name": "Keep", "behaviours": [{"class": "Dontdestroy"}]},
            {"name": "Top", "position": [0, 500, 0], "behaviours": [{"class": "SafeArea", "values": {"_top": true}}]},
            {"name": "Bottom", "position": [0, -500, 0], "behaviours": [{"class": "SafeArea"}]},
            {"name": "BtnLoad", "position": [0, 0], "size": [200, 80], "onClick": "LoadExample",
             "behaviours": [{"class": "LoadExamples", "values": {"level": "UtilSceneB"}}]}]})");
        e.templates().AddTemplate("Scenes/UtilSceneB", R"({"children": [{"name": "Other"}]})");
    };
    return o;
}

// The counter is passed by pointer because the coroutine keeps its own copy of the arguments; the
// target must outlive the routine. It goes up after the wait, so a routine stopped during a second
// does not count that second.
engine::Routine CountSeconds(int* counter, int times) {
    for (int i = 0; i < times; ++i) {
        co_await CoroutineManager::Instance->WaitForOneSecond();
        ++*counter;
    }
}

TEST(CoroutineManager, HostsRoutinesOfPlainObjectsOnTheEngineClockUntilStopped) {
    engine::SceneHarness h(Scenes());
    h.StepFrames(1);
    ASSERT_NE(CoroutineManager::Instance, nullptr);
    int a = 0, b = 0;
    // The handle is dropped here: the routine belongs to the host and runs on without it. The
    // second handle is kept because Stop needs it.
    CoroutineManager::Instance->Coroutine(CountSeconds(&a, 5));
    const auto hb = CoroutineManager::Instance->Coroutine(CountSeconds(&b, 5));
    h.StepSeconds(2.0);
    EXPECT_EQ(a, 2);
    CoroutineManager::Instance->Stop(hb);
    h.StepSeconds(10.0);
    // Twelve seconds have passed, but the loop ends after five turns; b stays at the 2 it had when
    // stopped.
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 2);
}

TEST(Dontdestroy, KeepsItsNodeAcrossASceneLoadAndAsksFor60Fps) {
    engine::SceneHarness h(Scenes());
    h.StepFrames(1);
    EXPECT_EQ(h.engine().clock().targetFrameRate(), 60);
    h.engine().scenes().LoadSceneAsync("UtilSceneB");
    h.StepFrames(2);
    EXPECT_NE(h.Find("Other"), nullptr);
    EXPECT_NE(h.Find("Keep"), nullptr);
    // The counterpart to "Keep": a node of the same scene without the marker goes away with it.
    EXPECT_EQ(h.Find("Top"), nullptr);
}

// A safe top of 1136 on a 1136 high screen means no cut-out. With 1036 the cut-out is 100 and both
// panels move inwards by 50: 500 to 450, and -500 to -450, although nothing is cut off at the
// bottom.
TEST(SafeArea, PanelsMoveByHalfTheCutOutAndStayWithoutOne) {
    struct Case {
        float safeTop;  // top of the safe area on a 750 x 1136 screen
        float topY, bottomY;
    };
    for (const Case& c : {Case{1136, 500, -500}, Case{1036, 450, -450}}) {
        engine::HarnessOptions o = Scenes();
        // Copied out first because o.setup is replaced below; a lambda that called o.setup itself
        // would end up calling itself.
        const auto setup = o.setup;
        o.setup = [setup, c](engine::Engine& e) {
            setup(e);
            // Screen and safe area are set during setup, so they are in place when the panels
            // first run.
            e.camera().SetScreenSize(750, 1136);
            e.camera().SetSafeArea({0, 0, 750, c.safeTop});
        };
        engine::SceneHarness h(o);
        h.StepFrames(1);
        EXPECT_FLOAT_EQ(h.Find("Top")->localPosition.y, c.topY);
        EXPECT_FLOAT_EQ(h.Find("Bottom")->localPosition.y, c.bottomY);
    }
}

TEST(LoadExamples, ItsButtonLoadsTheSceneItNames) {
    engine::SceneHarness h(Scenes());
    h.StepFrames(1);
    // The button reaches the behaviour through its onClick name, and the scene to load comes from
    // the "level" value in the template.
    ASSERT_TRUE(h.Press("BtnLoad"));
    h.StepFrames(2);
    EXPECT_EQ(h.engine().scenes().ActiveSceneName(), "UtilSceneB");
    EXPECT_NE(h.Find("Other"), nullptr);
}

class Registry final : public MonoSingleton<Registry> {
public:
    int value = 0;
};

TEST(MonoSingleton, MadeOnceKeptAcrossScenesAndNullWithAWarningAfterQuit) {
    // The singleton's state is static and outlives a harness, so an earlier test could leave an
    // instance or the quit state behind.
    Registry::ResetForTests();
    {
        engine::SceneHarness h(Scenes());
        h.StepFrames(1);
        Registry* r = Registry::Instance();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(Registry::Instance(), r);
        // A marker value: reading 7 after the scene change shows that this is the same object and
        // not a new one made on demand.
        r->value = 7;
        EXPECT_NE(h.Find("(anonymous namespace)::Registry (Singleton)"), nullptr);
        h.engine().scenes().LoadSceneAsync("UtilSceneB");
        h.StepFrames(2);
        EXPECT_EQ(Registry::Instance()->value, 7);
        h.engine().Shutdown();
        // Asked twice because the warning is expected at each call after shutdown, not once per
        // run; hence the count of 2 below.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(Registry::Instance(), nullptr);
        size_t warnings = 0;
        for (const auto& line : h.LogLines())
            warnings += line.text ==
                        "[Singleton] Instance '(anonymous namespace)::Registry' already destroyed. "
                        "Returning null.";
        EXPECT_EQ(warnings, 2u);
    }
    // Clears the quit state, which would otherwise make Instance() return null in the tests that
    // follow.
    Registry::ResetForTests();
}

TEST(MonoSingleton, TakesTheOneAlreadyInTheScene) {
    Registry::ResetForTests();
    engine::SceneHarness h(Scenes());
    h.StepFrames(1);
    // Added before the first call to Instance(), which must adopt it instead of making a second
    // one on a node of its own.
    Registry* placed = h.Find("Host")->AddBehaviour<Registry>();
    EXPECT_EQ(Registry::Instance(), placed);
    Registry::ResetForTests();
}

}  // namespace
