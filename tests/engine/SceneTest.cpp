/*
 * Loads scenes from templates and checks when the change happens, what it destroys and what
 * survives it, then tests the part counts that nodes keep for their subtrees. A load request only
 * returns an operation object; the switch comes in a later Step, which disables and destroys the
 * old scene's nodes and activates the new ones. Probes write their lifecycle calls to a shared
 * journal whose order the tests compare. The count test makes thousands of random edits and
 * recounts the whole tree after each.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "core/log/Log.h"

namespace {

// The registry creates probes without arguments, so the journal reaches their constructor through
// this pointer. It has to be set before a scene with a probe is built.
std::vector<std::string>* gJournal = nullptr;

class SceneProbe : public enginetest::Recorder {
public:
    SceneProbe() : Recorder(gJournal, "probe") {}
};

// The node is marked as kept while its scene is still waking, so the walk that wakes the nodes has
// to cope with a change made under it.
class Keeper : public engine::Behaviour {
public:
    void Awake() override { engine().DontDestroyOnLoad(node()); }
};

// Members are destroyed in reverse order, so the engine goes first and the log capture and the
// journal are still there while it shuts down.
struct Scenes : testing::Test {
    std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
    core::LogCapture log;
    engine::Engine engine;
    void SetUp() override {
        gJournal = &journal;
        engine.registry().Register<SceneProbe>("SceneProbe");
        engine.registry().Register<Keeper>("Keeper");
        // A scene is a template under "Scenes/": loading "FirstScene" looks up
        // "Scenes/FirstScene".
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
    // One step both activates the scene and runs Start, so all three calls are in the journal
    // after a single frame.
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
        // Start runs in the middle of a step, so the request is made inside a frame. That frame
        // finishes with the old scene, and the next one makes the change and destroys Loader with
        // it.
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
    // A failed load is also marked done, so code that waits for isDone alone doesn't hang; failed
    // tells the two outcomes apart.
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
    // The probe goes in the first step, at 0.05 s, before its 0.1 s wait is due. The kept routine
    // sees the full 20 * 0.05 = 1 s and ticks ten times.
    EXPECT_EQ(oldTicks, 0);
    EXPECT_EQ(keptTicks, 10);
}

}  // namespace

namespace {

TEST_F(Scenes, SiblingsAfterANodeThatKeepsItselfInAwakeStillWake) {
    // The keeper comes first here, so the probe wakes only if the walk goes on correctly after the
    // node before it was kept.
    engine.templates().AddTemplate("Scenes/KeeperFirst", R"({"children": [
        {"name": "MainMgr", "behaviours": [{"class": "Keeper"}]},
        {"name": "Probe", "behaviours": [{"class": "SceneProbe"}]}]})");
    engine.scenes().LoadSceneAsync("KeeperFirst");
    engine.Step(0.016f);
    EXPECT_THAT(journal, testing::ElementsAre("probe.Awake", "probe.OnEnable", "probe.Start"));
    EXPECT_NE(engine.Find("MainMgr"), nullptr);
}

// Every node counts the input parts and animators at and below it, so that the hit test and the animator
// walk step over subtrees without any. After random edits by every kind of writer (parts set, emplaced
// and taken off, flags flipped, children made, moved, copied and destroyed) each node's counts equal a
// recount of its subtree.
TEST(PartCounts, MatchARecountOfEverySubtreeAfterRandomEdits) {
    engine::Engine engine;
    // The scene root is in the list from the start and is never destroyed, so the list can't
    // become empty and next is never asked for a remainder by 0.
    std::vector<engine::Node*> nodes{&engine.SceneRoot()};
    // A fixed seed gives the same edits in each run, so the step number in a failure message can
    // be reproduced.
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        // Unsigned arithmetic wraps around, which serves as the generator's modulus. The low bits
        // of such a generator repeat after short periods, so the lowest eight are dropped before
        // the remainder is taken.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    struct Recount {
        int input = 0, animators = 0;
    };
    // A lambda can't refer to itself by name, so it is passed in as self. Children are summed
    // first, then the node's own count is compared, which checks each level and not just the top.
    // A node with a button and raycastTarget set, above one child with a scroll, has to report 3.
    auto recount = [](auto& self, const engine::Node& n, bool& allMatch) -> Recount {
        Recount r;
        r.input = (n.button ? 1 : 0) + (n.scroll ? 1 : 0) + (n.raycastTarget ? 1 : 0);
        r.animators = n.animator ? 1 : 0;
        for (const auto& c : n.children()) {
            Recount below = self(self, *c, allMatch);
            r.input += below.input;
            r.animators += below.animators;
        }
        if (r.input != n.InputPartsBelow() || r.animators != n.AnimatorsBelow()) allMatch = false;
        return r;
    };
    for (int step = 0; step < 3000; ++step) {
        engine::Node* n = nodes[next(static_cast<uint32_t>(nodes.size()))];
        const bool isRoot = n == &engine.SceneRoot();
        switch (next(10)) {
            case 0:
                nodes.push_back(n->CreateChild("Child"));
                break;
            case 1:
                if (n->button)
                    n->button.reset();
                else
                    n->button = engine::Button{.onClick = "Touch"};
                break;
            case 2:
                // Here the part is removed by assigning nullopt and made in place by emplace,
                // while the button above uses reset and assignment. The counts have to follow all
                // of these operations.
                if (n->scroll)
                    n->scroll = std::nullopt;
                else
                    n->scroll.emplace();
                break;
            case 3:
                n->raycastTarget = !n->raycastTarget;
                break;
            case 4:
                if (n->animator)
                    n->animator.reset();
                else
                    n->animator = engine::Animator{};
                break;
            case 5: {
                engine::Node* to = nodes[next(static_cast<uint32_t>(nodes.size()))];
                // The root stays where it is, and a node can't go below itself or one of its
                // descendants, since that would make a cycle. Such picks leave the tree as it was.
                if (!isRoot && to != n && !n->IsAncestorOf(to)) n->SetParent(to);
                break;
            }
            case 6:
                // Cloning can nearly double the tree, so it stops once the list has 200 entries.
                // The size is checked before the copy, so one large clone can still carry the list
                // past that number.
                if (!isRoot && nodes.size() < 200) {
                    engine::Node* copy = engine.Clone(*n);
                    std::vector<engine::Node*> made{copy};
                    // Collects the copy and all its descendants level by level. The vector grows
                    // while it is walked, which is why the outer loop uses an index and reads the
                    // size again each time.
                    for (size_t i = 0; i < made.size(); ++i)
                        for (const auto& c : made[i]->children()) made.push_back(c.get());
                    nodes.insert(nodes.end(), made.begin(), made.end());
                }
                break;
            case 7:
                if (!isRoot) {
                    // The pointers are dropped before the nodes are destroyed, because
                    // IsAncestorOf needs n and its subtree alive. The whole subtree goes with n,
                    // so its descendants have to leave the list too.
                    std::erase_if(nodes, [n](engine::Node* x) { return x == n || n->IsAncestorOf(x); });
                    engine.Destroy(n);
                    engine.Step(0.016f);
                }
                break;
            case 8:
                // Inactive nodes are counted like active ones, so this must leave the counts
                // unchanged, as must the reordering below.
                n->SetActive(!n->activeSelf());
                break;
            case 9:
                if (!isRoot) n->SetSiblingIndex(0);
                break;
        }
        bool allMatch = true;
        // The walk begins at engine.Root() rather than at the scene root, so the totals above the
        // scene are compared as well.
        recount(recount, engine.Root(), allMatch);
        ASSERT_TRUE(allMatch) << "after step " << step;
    }
    EXPECT_GT(engine.SceneRoot().InputPartsBelow(), 0);  // the edits left parts to count
}

}  // namespace
