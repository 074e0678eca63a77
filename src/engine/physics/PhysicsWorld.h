#pragma once
// The engine's 2D physics: one Box2D world, made when the first body is and ended with the last (so each
// scene that has bodies gets a fresh one), stepped by the engine in its fixed steps (Clock::kFixedStep)
// right after FixedUpdate. Nodes with a body part (NodeParts.h, Body2D)
// get a body when they join the engine and lose it when they are destroyed; an inactive node's body
// leaves the simulation until the node is active again.
//
// Units: Box2D works in world units. A node on the world layer is placed 1 : 1; one on the UI layer
// (canvas units) through Camera::kCanvasUnitsPerWorldUnit, the one place that scale is kept. After each
// step the nodes take their bodies' places and angles; a node moved by code between steps takes its body
// along (a teleport, velocity kept).
//
// Contacts are gathered during a step and delivered after it to the enabled behaviours of both nodes
// (Behaviour::OnContactBegin / OnContactEnd), so callbacks may change velocities or destroy nodes.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/NodeParts.h"

class b2Body;
class b2World;

namespace engine {

class Node;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Makes the body `node.body` describes, where the node is, and stores its handle in the part.
    void CreateBody(Node& node);
    // Ends the node's body; its handle goes stale. Nothing for a node without one.
    void DestroyBody(Node& node);
    // One step of `dt` seconds: bodies follow nodes moved by code and active flags, the world steps,
    // nodes follow their bodies, contacts are delivered.
    void Step(float dt);

    bool HasBody(BodyHandle handle) const { return Find(handle) != nullptr; }
    size_t BodyCount() const { return count_; }
    bool HasWorld() const { return world_ != nullptr; }
    // Velocities in world units per second and degrees per second; nothing (zero) for a stale handle.
    Vec2 Velocity(BodyHandle handle) const;
    void SetVelocity(BodyHandle handle, Vec2 velocity);
    float AngularVelocity(BodyHandle handle) const;
    void SetAngularVelocity(BodyHandle handle, float degreesPerSecond);
    // Where the body is, in world units.
    Vec2 Position(BodyHandle handle) const;

    void SetGravity(Vec2 gravity);  // world units per second squared; none by default (seen from above)
    Vec2 Gravity() const { return gravity_; }

    struct ContactEvent {
        BodyHandle a, b;
        Vec2 point, normal;  // normal from a to b
        bool begin = true;
    };

private:
    struct Slot {
        b2Body* body = nullptr;
        Node* node = nullptr;
        uint32_t generation = 0;
        Vec2 placed;  // world position and angle the node was last given, to see moves by code
        float placedAngle = 0;
        bool enabled = true;
    };
    class Listener;
    b2Body* Find(BodyHandle handle) const;
    BodyHandle HandleFor(b2Body* body) const;
    const Slot* SlotOf(BodyHandle handle) const;
    Slot* SlotOf(BodyHandle handle);
    void FollowNodes();
    void PlaceNodes();
    void Deliver();

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::vector<ContactEvent> events_;
    size_t count_ = 0;
    Vec2 gravity_;
};

}  // namespace engine
