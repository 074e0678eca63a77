// T::Inst of the managers, kept by the engine around Awake / Start / OnDestroy.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/SceneSingleton.h"

namespace {

// What Inst was when the behaviour's own Awake and Start ran.
template <class Self>
struct Seen {
    Self* atAwake = nullptr;
    Self* atStart = nullptr;
};

// Under the default policy Inst is set before Awake runs, and a newer instance takes it over.
struct Latest : engine::SceneSingleton<Latest> {
    Seen<Latest> seen;
    void Awake() override { seen.atAwake = Inst; }
    void Start() override { seen.atStart = Inst; }
};

// Inst is set between Awake and Start, so Awake still sees null here.
struct AtStart : engine::SceneSingleton<AtStart, engine::InstFrom::Start> {
    Seen<AtStart> seen;
    void Awake() override { seen.atAwake = Inst; }
    void Start() override { seen.atStart = Inst; }
};

// A second instance finds the first one in Inst during its own Awake, which is how it knows to
// stand aside.
struct First : engine::SceneSingleton<First, engine::InstFrom::FirstAwake> {
    bool standsAside = false;
    void Awake() override { standsAside = Inst != this; }
};

// Inst is static and outlives a test, so a value left behind would leak into the next one. The
// engine is shut down here rather than in the fixture's destructor, so that the pointers can be
// checked afterwards.
struct SceneSingleton : testing::Test {
    engine::Engine engine;
    void TearDown() override {
        engine.Shutdown();
        // Every instance went with the engine's nodes.
        EXPECT_EQ(Latest::Inst, nullptr);
        EXPECT_EQ(AtStart::Inst, nullptr);
        EXPECT_EQ(First::Inst, nullptr);
    }
};

TEST_F(SceneSingleton, NewestToWakeHoldsInstAndAnOlderOnesDestroyLeavesItAlone) {
    auto* a = engine.CreateNode("A")->AddBehaviour<Latest>();
    EXPECT_EQ(a->seen.atAwake, a);  // already set inside its own Awake
    engine::Node* nodeB = engine.CreateNode("B");
    auto* b = nodeB->AddBehaviour<Latest>();
    EXPECT_EQ(Latest::Inst, b);
    engine.Destroy(a->node());
    // Destroy takes effect during the step. An instance gives up Inst only if it still holds it,
    // so the end of a leaves b in place.
    engine.Step(0.016f);
    EXPECT_EQ(Latest::Inst, b);
    engine.Destroy(nodeB);
    engine.Step(0.016f);
    EXPECT_EQ(Latest::Inst, nullptr);
}

TEST_F(SceneSingleton, StartPolicyIsUnsetUntilTheFirstFrameStartsIt) {
    auto* m = engine.CreateNode("M")->AddBehaviour<AtStart>();
    EXPECT_EQ(m->seen.atAwake, nullptr);
    EXPECT_EQ(AtStart::Inst, nullptr);
    engine.Step(0.016f);
    EXPECT_EQ(m->seen.atStart, m);
    EXPECT_EQ(AtStart::Inst, m);
}

TEST_F(SceneSingleton, FirstPolicyKeepsTheFirstAndTheSecondStandsAside) {
    auto* first = engine.CreateNode("F1")->AddBehaviour<First>();
    auto* second = engine.CreateNode("F2")->AddBehaviour<First>();
    EXPECT_FALSE(first->standsAside);
    EXPECT_TRUE(second->standsAside);
    EXPECT_EQ(First::Inst, first);
    // The second never held Inst, so destroying it must not clear the first one's claim.
    engine.Destroy(second->node());
    engine.Step(0.016f);
    EXPECT_EQ(First::Inst, first);
}

TEST_F(SceneSingleton, BehaviourOnAnInactiveNodeTakesNothingUntilItWakes) {
    engine::Node* parked = engine.CreateNode("Parked");
    parked->SetActive(false);
    auto* m = parked->AddBehaviour<Latest>();
    // A frame passes to show that stepping alone doesn't wake a behaviour on an inactive node.
    // Activating the node does, at once and without another step.
    engine.Step(0.016f);
    EXPECT_EQ(Latest::Inst, nullptr);
    parked->SetActive(true);
    EXPECT_EQ(Latest::Inst, m);
}

}  // namespace
