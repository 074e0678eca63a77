/*
 * Drives animators through whole engine frames and reads the result from the nodes they move. A
 * test starts a state by name with PlayAnimation, steps the engine by a chosen time and compares
 * the scale or angle with the value interpolated between two keys. The fixture gives one body a
 * looping and a non-looping state; the last test builds fresh engines to see how animators that
 * arrive late are picked up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/log/Log.h"
#include "engine/Engine.h"
#include "engine/scene/AnimatorPlayer.h"

namespace {

// Body_Idle loops over 1 s and takes the chest's y scale from 1 to 2 and back; Test 0 runs once
// for 0.5 s and turns the body from 0 to 90 degrees. A track's path is relative to the node that
// has the animator, and an empty path means that node itself. The members depend on their order:
// engine has to exist before body, and body before chest.
struct Animators : testing::Test {
    engine::Engine engine;
    engine::Node* body = engine.CreateNode("Body");
    engine::Node* chest = body->CreateChild("Chest");
    void SetUp() override {
        engine::Animator a;
        engine::AnimState idle{"Body_Idle", 1.0f, true, {}};
        idle.tracks.push_back({"Chest", engine::AnimProperty::ScaleY, {{0, 1}, {0.5f, 2}, {1, 1}}, nullptr});
        engine::AnimState fever{"Test 0", 0.5f, false, {}};
        fever.tracks.push_back({"", engine::AnimProperty::Rotation, {{0, 0}, {0.5f, 90}}, nullptr});
        a.states = {idle, fever};
        body->animator = a;
    }
};

TEST_F(Animators, PlaysNamedStatesOnScaledTimeLoopingOrHoldingTheEnd) {
    ASSERT_TRUE(engine::PlayAnimation(*body, "Body_Idle"));
    // A quarter second is halfway between the keys at 0 and 0.5 s, so the scale is halfway between
    // 1 and 2.
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(chest->localScale.y, 1.5f);
    engine.Step(1.0f);  // looped round to 0.25 s again
    EXPECT_FLOAT_EQ(chest->localScale.y, 1.5f);
    ASSERT_TRUE(engine::PlayAnimation(*body, "Test 0"));
    // Four times the length of the state: without a loop it stays on its last key, and its name
    // remains the current one.
    engine.Step(2.0f);
    EXPECT_NEAR(body->LocalAngle(), 90, 1e-3);
    EXPECT_EQ(body->animator->current, "Test 0");
}

TEST_F(Animators, DisabledAnimatorHoldsItsPose) {
    engine::PlayAnimation(*body, "Body_Idle");
    engine.Step(0.25f);
    body->animator->enabled = false;
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(chest->localScale.y, 1.5f);
    body->animator->enabled = true;
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(chest->localScale.y, 2.0f);  // it goes on from where it held: 0.5 s, the peak
}

TEST_F(Animators, UnknownStateLogsAndKeepsTheCurrentOne) {
    engine::PlayAnimation(*body, "Body_Idle");
    // The capture has to exist before the call whose message it counts.
    core::LogCapture log;
    EXPECT_FALSE(engine::PlayAnimation(*body, "Nope"));
    EXPECT_EQ(body->animator->current, "Body_Idle");
    EXPECT_EQ(log.Count("Nope"), 1u);
}

// The animator walk steps over subtrees without an animator: one that comes or moves at run time, deep
// in a subtree that had none, plays from the next frame.
TEST_F(Animators, AnimatorsThatComeOrMoveAtRunTimePlayFromTheNextFrame) {
    engine::Animator spin;
    engine::AnimState turn{"Turn", 1.0f, false, {}};
    // 180 degrees in 1 s, so a step of 0.25 s has to give 45.
    turn.tracks.push_back({"", engine::AnimProperty::Rotation, {{0, 0}, {1, 180}}, nullptr});
    spin.states = {turn};
    struct Case {
        const char* name;
        std::function<engine::Node*(engine::Engine&, engine::Node& deep)> make;  // the node that turns
    };
    const std::vector<Case> cases = {
        {"set on a node without one",
         [&](engine::Engine&, engine::Node& deep) {
             deep.animator = spin;
             return &deep;
         }},
        {"emplaced",
         [&](engine::Engine&, engine::Node& deep) {
             deep.animator.emplace(spin);
             return &deep;
         }},
        {"moved in from an inactive node",
         [&](engine::Engine& e, engine::Node& deep) {
             engine::Node* away = e.CreateNode("Away");
             away->SetActive(false);
             engine::Node* n = away->CreateChild("Spinner");
             n->animator = spin;
             // The animator is set while the node is still under an inactive parent, so here it is
             // the move and not the assignment that brings it into the active subtree.
             n->SetParent(&deep);
             return n;
         }},
        {"a copy placed in the subtree",
         [&](engine::Engine& e, engine::Node& deep) {
             engine::Node* away = e.CreateNode("Away");
             away->SetActive(false);
             engine::Node* source = away->CreateChild("Spinner");
             source->animator = spin;
             // The copy is returned and played; the source stays behind under its inactive parent.
             return e.Clone(*source, &deep);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, so an animator from an earlier case cannot already have
        // marked the subtree as one to visit.
        engine::Engine e;
        engine::Node* deep = e.CreateNode("Holder")->CreateChild("Inner")->CreateChild("Deep");
        // Runs one frame while the subtree has no animator, so the change that follows has to be
        // noticed from two levels below Holder. Without this frame the cases would just test a
        // first walk. Its 0.1 s does not count towards the angle, since Turn has not started yet.
        e.Step(0.1f);
        engine::Node* n = c.make(e, *deep);
        ASSERT_TRUE(engine::PlayAnimation(*n, "Turn"));
        e.Step(0.25f);
        EXPECT_NEAR(n->LocalAngle(), 45, 1e-3);
    }
}

}  // namespace
