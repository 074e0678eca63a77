// The engine's 2D physics seen from nodes and behaviours: bodies made from templates and code, stepped
// in fixed steps, placing their nodes on either layer, and telling behaviours about contacts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log/Log.h"
#include "engine/Engine.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene/Behaviour.h"

namespace engine {
namespace {

// Writes down the contacts its node's body has, with the physics step they came in.
class ContactLog : public Behaviour {
public:
    struct Entry {
        bool begin;
        std::string other;
        Vec2 normal;
        int step;
    };
    void FixedUpdate() override { ++steps; }
    void OnContactBegin(const Contact2D& c) override {
        entries.push_back({true, c.other->name, c.normal, steps});
    }
    void OnContactEnd(const Contact2D& c) override {
        entries.push_back({false, c.other->name, c.normal, steps});
    }
    std::vector<Entry> entries;
    int steps = 0;
};

Node* Ball(Engine& e, const char* name, Vec2 at, Vec2 velocity) {
    Node* n = e.CreateNode(name);
    n->layer = RenderLayer::World;
    n->localPosition = {at.x, at.y, 0};
    n->body = Body2D{.radius = 0.5f, .friction = 0, .restitution = 1};
    e.physics().CreateBody(*n);
    e.physics().SetVelocity(n->body->handle, velocity);
    return n;
}

struct CollisionRun {
    Vec3 left, right;
    Vec2 leftVelocity, rightVelocity;
    std::vector<ContactLog::Entry> leftLog, rightLog;
};

// Two balls roll at each other, bounce and part; one second in frames of `frameSeconds`.
CollisionRun Collide(float frameSeconds) {
    Engine e;
    Node* left = Ball(e, "Left", {-2, 0}, {3, 0});
    Node* right = Ball(e, "Right", {2, 0}, {-3, 0});
    auto* leftLog = left->AddBehaviour<ContactLog>();
    auto* rightLog = right->AddBehaviour<ContactLog>();
    for (float t = 0; t < 1.0f - 1e-4f; t += frameSeconds) e.Step(frameSeconds);
    return {left->localPosition,
            right->localPosition,
            e.physics().Velocity(left->body->handle),
            e.physics().Velocity(right->body->handle),
            leftLog->entries,
            rightLog->entries};
}

TEST(Physics, TwoBodiesCollideSeparateAndEndTheSameOnEveryRunAndFrameRate) {
    const CollisionRun first = Collide(1.0f / 60);
    // They met near the middle, heard it on both sides, bounced back and came apart again.
    ASSERT_EQ(first.leftLog.size(), 2u);
    ASSERT_EQ(first.rightLog.size(), 2u);
    EXPECT_TRUE(first.leftLog[0].begin);
    EXPECT_EQ(first.leftLog[0].other, "Right");
    EXPECT_NEAR(first.leftLog[0].normal.x, 1, 1e-4);  // from the left ball towards the right one
    EXPECT_EQ(first.rightLog[0].other, "Left");
    EXPECT_NEAR(first.rightLog[0].normal.x, -1, 1e-4);
    EXPECT_FALSE(first.leftLog[1].begin);
    EXPECT_GT(first.leftLog[1].step, first.leftLog[0].step);
    EXPECT_NEAR(first.leftLog[0].step, 1.5f / 3 / 0.02f, 2);  // 1.5 units apart at 6 units/s closing
    EXPECT_LT(first.leftVelocity.x, -2.5f);
    EXPECT_GT(first.rightVelocity.x, 2.5f);
    EXPECT_LT(first.left.x, -1.5f);
    EXPECT_NEAR(first.left.x, -first.right.x, 1e-4);
    EXPECT_NEAR(first.left.y, 0, 1e-6);

    // The same inputs give the same end, whatever the frame rate: physics only ever sees 0.02 s steps.
    for (float frame : {1.0f / 60, 0.05f, 0.01f}) {
        const CollisionRun again = Collide(frame);
        EXPECT_EQ(again.left, first.left) << frame;
        EXPECT_EQ(again.right, first.right) << frame;
        EXPECT_EQ(again.leftVelocity, first.leftVelocity) << frame;
        EXPECT_EQ(again.leftLog[0].step, first.leftLog[0].step) << frame;
    }
}

TEST(Physics, BodyOnTheUiLayerMovesCanvasUnitsThroughTheWorldScale) {
    Engine e;
    Node* n = e.CreateNode("Puck");
    n->localPosition = {50, 0, 0};  // canvas units
    n->body = Body2D{};
    e.physics().CreateBody(*n);
    EXPECT_NEAR(e.physics().Position(n->body->handle).x, 50 / Camera::kCanvasUnitsPerWorldUnit, 1e-6);
    e.physics().SetVelocity(n->body->handle, {1, 0});  // one world unit per second
    for (int i = 0; i < 50; ++i) e.Step(0.02f);
    EXPECT_NEAR(n->localPosition.x, 50 + Camera::kCanvasUnitsPerWorldUnit, 0.01);
}

TEST(Physics, CodeMovesTakeTheBodyAlongAndInactiveOrDestroyedNodesLeaveTheWorld) {
    Engine e;
    Node* a = Ball(e, "A", {0, 0}, {1, 0});
    e.Step(0.02f);
    a->localPosition = {10, 5, 0};  // a teleport by code: the velocity stays
    e.Step(0.02f);
    EXPECT_NEAR(e.physics().Position(a->body->handle).x, 10.02f, 1e-4);
    EXPECT_NEAR(a->localPosition.y, 5, 1e-5);

    a->SetActive(false);
    for (int i = 0; i < 10; ++i) e.Step(0.02f);
    EXPECT_NEAR(a->localPosition.x, 10.02f, 1e-4);  // an inactive body holds still
    a->SetActive(true);
    e.Step(0.02f);
    EXPECT_NEAR(a->localPosition.x, 10.04f, 1e-4);

    const BodyHandle old = a->body->handle;
    EXPECT_EQ(e.physics().BodyCount(), 1u);
    e.Destroy(a);
    e.Step(0.02f);
    EXPECT_EQ(e.physics().BodyCount(), 0u);
    EXPECT_FALSE(e.physics().HasBody(old));
    // A stale handle finds nothing, also once its slot is used by a new body.
    Node* b = Ball(e, "B", {0, 0}, {2, 0});
    EXPECT_FALSE(e.physics().HasBody(old));
    EXPECT_EQ(e.physics().Velocity(old), (Vec2{0, 0}));
    EXPECT_EQ(e.physics().Velocity(b->body->handle), (Vec2{2, 0}));
}

TEST(Physics, ABehaviourMayDestroyWhatItHitsFromTheContactCallback) {
    class Eater : public Behaviour {
    public:
        void OnContactBegin(const Contact2D& c) override { engine().Destroy(c.other); }
    };
    Engine e;
    Node* eater = Ball(e, "Eater", {-1, 0}, {4, 0});
    eater->AddBehaviour<Eater>();
    Node* food = e.CreateNode("Food");  // a pickup: a sensor, touched but never pushed against
    food->layer = RenderLayer::World;
    food->localPosition = {1, 0, 0};
    food->body = Body2D{.sensor = true};
    e.physics().CreateBody(*food);
    for (int i = 0; i < 30; ++i) e.Step(0.02f);
    EXPECT_EQ(e.Find("Food"), nullptr);
    EXPECT_EQ(e.physics().BodyCount(), 1u);
    EXPECT_NEAR(e.physics().Velocity(eater->body->handle).x, 4, 1e-4);  // went through, kept its speed
}

TEST(Physics, BodyPartComesFromTheTemplateAndEveryCloneGetsItsOwnBody) {
    Engine e;
    e.templates().AddTemplate("Prefabs/Pvp/Player", R"({
        "name": "Player", "layer": "world",
        "body": { "shape": "box", "size": [0.8, 0.4], "density": 2.5, "friction": 0.1,
                  "restitution": 0.75, "linearDamping": 0.3, "angularDamping": 0.6,
                  "bullet": true, "fixedRotation": true, "type": "kinematic", "sensor": true },
        "children": [ { "name": "Ring", "body": { "radius": 0.25 } } ]
    })");
    Node* n = e.Instantiate("Prefabs/Pvp/Player");
    ASSERT_NE(n, nullptr);
    ASSERT_TRUE(n->body);
    const Body2D& b = *n->body;
    EXPECT_EQ(b.shape, BodyShape::Box);
    EXPECT_EQ(b.size, (Vec2{0.8f, 0.4f}));
    EXPECT_FLOAT_EQ(b.density, 2.5f);
    EXPECT_FLOAT_EQ(b.friction, 0.1f);
    EXPECT_FLOAT_EQ(b.restitution, 0.75f);
    EXPECT_FLOAT_EQ(b.linearDamping, 0.3f);
    EXPECT_FLOAT_EQ(b.angularDamping, 0.6f);
    EXPECT_TRUE(b.bullet && b.fixedRotation && b.sensor);
    EXPECT_EQ(b.type, BodyType::Kinematic);
    Node* ring = n->Find("Ring");
    EXPECT_EQ(ring->body->shape, BodyShape::Circle);  // defaults for what the template leaves out
    EXPECT_FLOAT_EQ(ring->body->radius, 0.25f);
    EXPECT_FLOAT_EQ(ring->body->density, 1);
    EXPECT_TRUE(e.physics().HasBody(b.handle) && e.physics().HasBody(ring->body->handle));

    Node* copy = e.Clone(*n);
    ASSERT_TRUE(copy->body);
    EXPECT_EQ(copy->body->size, b.size);
    EXPECT_FLOAT_EQ(copy->body->linearDamping, b.linearDamping);
    EXPECT_TRUE(copy->body->bullet);
    EXPECT_NE(copy->body->handle, b.handle);
    EXPECT_TRUE(e.physics().HasBody(copy->body->handle));
    EXPECT_TRUE(e.physics().HasBody(copy->Find("Ring")->body->handle));
    EXPECT_EQ(e.physics().BodyCount(), 4u);
    e.Destroy(n);
    e.Step(0.02f);
    EXPECT_EQ(e.physics().BodyCount(), 2u);
    EXPECT_TRUE(e.physics().HasBody(copy->body->handle));
}

TEST(Physics, EachSceneWithBodiesHasAWorldOfItsOwnAndAKeptBodyStaysInIt) {
    Engine e;
    e.templates().AddTemplate("Scenes/GameScene_PVP", R"({"children": [
        {"name": "P0", "layer": "world", "position": [-1, 0], "body": {}},
        {"name": "P1", "layer": "world", "position": [1, 0], "body": {}}]})");
    e.templates().AddTemplate("Scenes/GameScene", R"({"children": [{"name": "Hud"}]})");
    e.scenes().LoadSceneAsync("GameScene_PVP");
    e.Step(0.02f);
    ASSERT_NE(e.Find("P0"), nullptr);
    const BodyHandle p0 = e.Find("P0")->body->handle;
    EXPECT_EQ(e.physics().BodyCount(), 2u);
    e.scenes().LoadSceneAsync("GameScene");
    e.Step(0.02f);
    EXPECT_EQ(e.physics().BodyCount(), 0u);
    EXPECT_FALSE(e.physics().HasWorld());  // the next scene with bodies starts afresh
    EXPECT_FALSE(e.physics().HasBody(p0));

    e.scenes().LoadSceneAsync("GameScene_PVP");
    e.Step(0.02f);
    Node* kept = e.Find("P1");
    e.DontDestroyOnLoad(kept);
    e.scenes().LoadSceneAsync("GameScene");
    e.Step(0.02f);
    EXPECT_EQ(e.physics().BodyCount(), 1u);
    EXPECT_TRUE(e.physics().HasBody(kept->body->handle));
    EXPECT_FALSE(e.physics().HasBody(p0));  // a stale handle stays stale in the new world
}

TEST(Physics, BadBodyValuesAreWarnedAndKeepTheirDefaults) {
    Engine e;
    core::LogCapture log;
    e.templates().AddTemplate("Prefabs/Odd",
                              R"({"name": "Odd", "body": {"shape": "star", "radius": "big"}})");
    Node* n = e.Instantiate("Prefabs/Odd");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->body->shape, BodyShape::Circle);
    EXPECT_FLOAT_EQ(n->body->radius, 0.5f);
    EXPECT_TRUE(log.Contains("unknown \"shape\""));
    EXPECT_TRUE(log.Contains("bad value for \"radius\""));
}

}  // namespace
}  // namespace engine
