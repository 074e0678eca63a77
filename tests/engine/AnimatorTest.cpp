#include <gtest/gtest.h>

#include "core/log/Log.h"
#include "engine/Engine.h"
#include "engine/scene/AnimatorPlayer.h"

namespace {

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
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(chest->localScale.y, 1.5f);
    engine.Step(1.0f);  // looped round to 0.25 s again
    EXPECT_FLOAT_EQ(chest->localScale.y, 1.5f);
    ASSERT_TRUE(engine::PlayAnimation(*body, "Test 0"));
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
    core::LogCapture log;
    EXPECT_FALSE(engine::PlayAnimation(*body, "Nope"));
    EXPECT_EQ(body->animator->current, "Body_Idle");
    EXPECT_EQ(log.Count("Nope"), 1u);
}

}  // namespace
