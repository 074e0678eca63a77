/*
 * Pins down which lifecycle calls a behaviour gets, in what order and how often. Recorders write
 * their calls into one shared journal, so the order between several nodes shows as well; tests
 * change the scene, Step, and compare the journal, clearing it when only later calls matter. On an
 * active node Awake and OnEnable come at once, while Start, updates and destruction wait for a
 * Step. The last tests cover cloning, reparenting and the rotation of nodes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"

using enginetest::Recorder;
using testing::ElementsAre;

namespace {

struct Lifecycle : testing::Test {
    std::vector<std::string> journal;  // outlives the engine, whose shutdown still writes to it
    engine::Engine engine;
};

TEST_F(Lifecycle, AwakeAndEnableAtOnceStartBeforeFirstUpdateOfNextFrame) {
    engine::Node* n = engine.CreateNode("A");
    auto* r = n->AddBehaviour<Recorder>(&journal, "A");
    // Awake and OnEnable have already run inside AddBehaviour; the flag is still in time for the
    // first Update, because updates wait for a Step.
    r->noteUpdates = true;
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable"));
    engine.Step(0.016f);
    engine.Step(0.016f);
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.Update"));
}

TEST_F(Lifecycle, InactiveNodeWakesOnlyWhenActivatedAndStopsUpdating) {
    engine::Node* parent = engine.CreateNode("P");
    parent->SetActive(false);
    engine::Node* child = parent->CreateChild("C");
    auto* r = child->AddBehaviour<Recorder>(&journal, "C");
    engine.Step(0.016f);
    EXPECT_TRUE(journal.empty());
    // The child's own flag was set all along: switching the parent is what wakes it, and Start and
    // the first Update follow in the same frame.
    parent->SetActive(true);
    engine.Step(0.016f);
    EXPECT_THAT(journal, ElementsAre("C.Awake", "C.OnEnable", "C.Start"));
    EXPECT_EQ(r->updates, 1);
    parent->SetActive(false);
    engine.Step(0.016f);
    EXPECT_EQ(journal.back(), "C.OnDisable");
    EXPECT_EQ(r->updates, 1);
    parent->SetActive(true);  // again: no second Awake or Start
    engine.Step(0.016f);
    EXPECT_THAT(journal, ElementsAre("C.Awake", "C.OnEnable", "C.Start", "C.OnDisable", "C.OnEnable"));
    EXPECT_EQ(r->updates, 2);
}

TEST_F(Lifecycle, DisabledBehaviourIsAwakeButNeitherStartsNorUpdates) {
    engine::Node* n = engine.CreateNode("A");
    auto* r = n->AddBehaviour<Recorder>(&journal, "A");
    // The behaviour was enabled when attached, so its OnEnable is answered by OnDisable; Start
    // then stays pending until it is enabled again.
    r->SetEnabled(false);
    engine.Step(0.016f);
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "A.OnDisable"));
    EXPECT_EQ(r->updates, 0);
    r->SetEnabled(true);
    engine.Step(0.016f);
    EXPECT_EQ(journal.back(), "A.Start");
    EXPECT_EQ(r->updates, 1);
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameWithDisableThenDestroy) {
    engine::Node* parent = engine.CreateNode("P");
    parent->AddBehaviour<Recorder>(&journal, "P");
    parent->CreateChild("C")->AddBehaviour<Recorder>(&journal, "C");
    engine::Ref<engine::Node> ref(parent);
    engine.Step(0.016f);
    journal.clear();
    engine.Destroy(parent);
    engine.Destroy(parent);  // twice is harmless
    EXPECT_TRUE(ref);        // still there until the frame ends
    EXPECT_EQ(engine.Find("P"), parent);
    engine.Step(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine.Find("P"), nullptr);
    // The whole subtree is disabled before anything in it is destroyed, parent before child in
    // both passes.
    EXPECT_THAT(journal, ElementsAre("P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"));
}

TEST_F(Lifecycle, NodeDestroyedWhileInactiveGetsOnDestroyWithoutOnDisable) {
    engine::Node* n = engine.CreateNode("A");
    n->AddBehaviour<Recorder>(&journal, "A");
    // OnDisable runs here, before the journal is cleared, so the later destruction has nothing
    // left to disable.
    n->SetActive(false);
    journal.clear();
    engine.Destroy(n);
    engine.Step(0.016f);
    EXPECT_THAT(journal, ElementsAre("A.OnDestroy"));
}

TEST_F(Lifecycle, NeverAwakeBehaviourGetsNoOnDestroy) {
    engine::Node* n = engine.CreateNode("A");
    // Inactive before the behaviour is attached, so Awake never runs; OnDestroy comes only as the
    // counterpart of Awake.
    n->SetActive(false);
    n->AddBehaviour<Recorder>(&journal, "A");
    engine.Destroy(n);
    engine.Step(0.016f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Lifecycle, ApplicationEventsReachEveryLiveBehaviourIncludingInactiveOnes) {
    engine.CreateNode("A")->AddBehaviour<Recorder>(&journal, "A");
    engine::Node* b = engine.CreateNode("B");
    b->AddBehaviour<Recorder>(&journal, "B");
    b->SetActive(false);
    engine.Step(0.016f);
    journal.clear();
    engine.PostApp({engine::AppEventKind::FocusLost});
    engine.PostApp({engine::AppEventKind::Paused});
    engine.PostApp({engine::AppEventKind::Quit});
    engine.Step(0.016f);
    // One event goes to both behaviours, in attach order, before the next event starts.
    EXPECT_THAT(journal, ElementsAre("A.Focus(false)", "B.Focus(false)", "A.Pause(true)", "B.Pause(true)",
                                     "A.Quit", "B.Quit"));
    EXPECT_TRUE(engine.IsQuitRequested());
    journal.clear();
    engine.Shutdown();  // quit was delivered already: not twice
    EXPECT_THAT(journal, ElementsAre("A.OnDisable", "A.OnDestroy", "B.OnDestroy"));
}

TEST_F(Lifecycle, FixedUpdateRunsOncePerTwentyMillisecondsOfScaledTime) {
    auto* r = engine.CreateNode("A")->AddBehaviour<Recorder>();
    // Each frame holds 0.05 / 0.02 = 2.5 fixed steps, so the remainder must carry over: 0.5 / 0.02
    // = 25, where dropping it each frame would give 20.
    enginetest::StepN(engine, 10, 0.05f);  // 0.5 s
    EXPECT_EQ(r->fixedUpdates, 25);
    engine.clock().SetTimeScale(0);
    enginetest::StepN(engine, 10, 0.05f);
    EXPECT_EQ(r->fixedUpdates, 25);
}

TEST_F(Lifecycle, UpdatesKeepAttachOrderAndReachEachLiveBehaviourOnceThroughHeavyChurn) {
    // Short-lived objects come and go (enough for the engine to compact its lists several times)
    // between long-lived ones; every frame each live one updates once, in attach order.
    auto* clock = engine.CreateNode("Clock")->AddBehaviour<Recorder>();
    engine.Step(0.05f);
    std::vector<Recorder*> kept;
    std::vector<int> fixedBefore;
    for (int round = 0; round < 12; ++round) {
        for (int i = 0; i < 40; ++i)
            engine.Destroy(engine.CreateNode("Short")->AddBehaviour<Recorder>()->node());
        auto* r = engine.CreateNode("Kept")->AddBehaviour<Recorder>(&journal, std::to_string(round));
        r->noteUpdates = true;
        kept.push_back(r);
        // Read before the Step, so that the fixed updates of the behaviour's first frame are
        // counted in.
        fixedBefore.push_back(clock->fixedUpdates);
        engine.Step(0.05f);
    }
    journal.clear();
    engine.Step(0.05f);
    std::vector<std::string> expected;
    for (int round = 0; round < 12; ++round) expected.push_back(std::to_string(round) + ".Update");
    EXPECT_EQ(journal, expected);
    for (size_t i = 0; i < kept.size(); ++i) {
        // Behaviour i lives through 12 - i rounds plus the one Step after the loop: 13 updates for
        // the first, 2 for the last.
        EXPECT_EQ(kept[i]->updates, static_cast<int>(kept.size() - i) + 1)
            << i;  // from the frame it was made
        EXPECT_EQ(kept[i]->fixedUpdates, clock->fixedUpdates - fixedBefore[i]) << i;
    }
    EXPECT_EQ(engine.BehaviourCount(), 13u);

    // Those made before the lists were compacted go for good when destroyed.
    for (size_t i = 0; i < 6; ++i) engine.Destroy(kept[i]->node());
    // The destroyed six still exist during this frame and are removed at its end, so the journal
    // is cleared afterwards and the next frame is the one compared.
    engine.Step(0.05f);
    journal.clear();
    engine.Step(0.05f);
    EXPECT_EQ(journal, std::vector<std::string>(expected.begin() + 6, expected.end()));
}

TEST_F(Lifecycle, CloneCopiesTheSubtreeAndItsPartsUnderTheSameParent) {
    engine::Node* parent = engine.CreateNode("P");
    engine::Node* src = parent->CreateChild("Label");
    src->localPosition = {10, 20, 0};
    src->localScale = {2, 3, 1};
    src->SetLocalAngle(30);
    src->size = {100, 40};
    src->text = engine::Text{.value = "1.2b"};
    engine::Node* inner = src->CreateChild("Icon");
    inner->sprite = engine::Sprite{.path = "Icons/coin.svg"};
    inner->SetActive(false);

    engine::Node* copy = engine.Clone(*src);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, src);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->localPosition, src->localPosition);
    EXPECT_EQ(copy->localScale, src->localScale);
    EXPECT_NEAR(copy->LocalAngle(), 30, 1e-4);
    EXPECT_EQ(copy->text->value, "1.2b");
    ASSERT_NE(copy->Find("Icon"), nullptr);
    EXPECT_NE(copy->Find("Icon"), inner);
    // The inactive child is copied too and can be found, with its own flag still off.
    EXPECT_FALSE(copy->Find("Icon")->activeSelf());
    copy->text->value = "changed";  // copies are independent
    EXPECT_EQ(src->text->value, "1.2b");
}

TEST_F(Lifecycle, ReparentingKeepsScreenPlaceWhenAsked) {
    engine::Node* a = engine.CreateNode("A");
    a->localPosition = {100, 0, 0};
    a->localScale = {2, 2, 1};
    engine::Node* b = engine.CreateNode("B");
    b->localPosition = {-50, 30, 0};
    engine::Node* c = a->CreateChild("C");
    c->localPosition = {10, 10, 0};
    // C stands at x = 100 + 2 * 10 = 120, y = 20. Under B that becomes local (170, -10) with scale
    // 2, as B does not scale; keeping those local values under A then puts x at 100 + 2 * 170 =
    // 440.
    engine::Vec3 before = c->position();
    c->SetParent(b, true);
    EXPECT_EQ(c->parent(), b);
    EXPECT_NEAR(c->position().x, before.x, 1e-3);
    EXPECT_NEAR(c->position().y, before.y, 1e-3);
    EXPECT_NEAR(c->localScale.x, 2, 1e-4);
    engine::Vec3 local = c->localPosition;
    c->SetParent(a, false);
    EXPECT_EQ(c->localPosition, local);  // local kept: it moves on screen
    EXPECT_NEAR(c->position().x, 100 + 2 * local.x, 1e-3);
    // C is a child of A again, so accepting this would close a loop in the tree.
    a->SetParent(c, false);  // into its own subtree: refused
    EXPECT_EQ(a->parent(), &engine.SceneRoot());
}

TEST(Transform, RotationIsAQuaternionAboutZ) {
    engine::Node n;
    n.SetLocalAngle(90);
    // A quaternion holds the half angle: z = sin 45 and w = cos 45 degrees, both sqrt(0.5).
    EXPECT_NEAR(n.localRotation.z, std::sqrt(0.5f), 1e-6);
    EXPECT_NEAR(n.localRotation.w, std::sqrt(0.5f), 1e-6);
    EXPECT_NEAR(n.LocalAngle(), 90, 1e-4);
    n.SetLocalAngle(-135);
    EXPECT_NEAR(n.LocalAngle(), -135, 1e-3);
}

}  // namespace
