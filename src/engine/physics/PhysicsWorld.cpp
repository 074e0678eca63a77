// Contents: the contact listener; bodies (create, destroy, find); the step (nodes to bodies, world,
// bodies to nodes, contacts); velocities and gravity.
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cassert>
#include <cmath>
#include <utility>

#include "engine/physics/Contact2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Solver passes in each world step: more passes resolve contacts and overlaps more exactly, at
// more cost.
constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;
// Degrees per radian. Box2D takes radians and nodes take degrees, so angles are divided by this on
// the way in and multiplied on the way out.
constexpr float kDegrees = 180.0f / kPi;
// A node counts as moved by code when it is this far (world units, degrees) from where it was put.
constexpr float kMoveTolerance = 1e-5f;

// World units per unit of the node's layer.
float WorldPerLayerUnit(const Node& node) {
    // Multiplying a node's position by this gives world units, and dividing a body's position by
    // it goes back, as PlaceNodes does.
    return node.EffectiveLayer() == RenderLayer::World ? 1.0f : 1.0f / Camera::kCanvasUnitsPerWorldUnit;
}
Vec2 WorldPosition(const Node& node) {
    return node.position().XY() * WorldPerLayerUnit(node);
}
float WorldAngle(const Node& node) {
    // The angle comes from atan2, so it stays within -180 to 180, while a body's own angle keeps
    // counting: a body at 270 degrees reads back here as -90. Moves are therefore detected by
    // comparing two angles that were both read through this function.
    return node.LayerMatrix().AngleDegrees();
}

}  // namespace

// Gathers contacts during a step; they are delivered once the world is free to change again.
class PhysicsWorld::Listener final : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld& world) : world_(world) {}
    void BeginContact(b2Contact* contact) override { Note(contact, true); }
    void EndContact(b2Contact* contact) override { Note(contact, false); }

private:
    // Box2D calls this in the middle of its step or of a body's destruction, when the world must
    // not be changed, so it only queues. The event holds handles, not pointers, so that Deliver
    // can tell when a body has ended since.
    void Note(b2Contact* contact, bool begin) {
        ContactEvent e;
        e.a = world_.HandleFor(contact->GetFixtureA()->GetBody());
        e.b = world_.HandleFor(contact->GetFixtureB()->GetBody());
        e.begin = begin;
        if (begin) {
            b2WorldManifold m;
            contact->GetWorldManifold(&m);
            e.normal = {m.normal.x, m.normal.y};
            // Only the first manifold point is passed on, even when two boxes meet along an edge
            // and have two.
            if (contact->GetManifold()->pointCount > 0) e.point = {m.points[0].x, m.points[0].y};
        }
        world_.events_.push_back(e);
    }
    PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() {
    // The world frees its bodies; the listener must outlive it.
    world_.reset();
}

// Box2D's user data of a body holds its slot index + 1, so that 0 stays "none".
BodyHandle PhysicsWorld::HandleFor(b2Body* body) const {
    // Needs the body's slot to be still filled in, which holds during DestroyBody because the slot
    // is cleared only after Box2D has returned.
    const uint32_t index = static_cast<uint32_t>(body->GetUserData().pointer - 1);
    return {index, slots_[index].generation};
}

// --- Bodies ----------------------------------------------------------------------------------------

void PhysicsWorld::CreateBody(Node& node) {
    assert(node.body && "CreateBody: the node has no body part");
    Body2D& part = *node.body;
    // A live handle makes a second call do nothing; a stale one falls through and is replaced.
    if (Find(part.handle)) return;
    if (!world_) {
        world_ = std::make_unique<b2World>(b2Vec2(gravity_.x, gravity_.y));
        // The listener holds no state of a particular world, so one serves each world made in
        // turn.
        if (!listener_) listener_ = std::make_unique<Listener>(*this);
        world_->SetContactListener(listener_.get());
    }
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    // Taken only after the slot exists, since emplace_back may move the whole array.
    Slot& slot = slots_[index];
    // Each reuse raises the generation, which makes handles to the slot's former body stale. The
    // count wraps from its maximum to 1, so 0 is never the generation of a live body.
    slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;

    b2BodyDef def;
    def.type = part.type == BodyType::Static      ? b2_staticBody
               : part.type == BodyType::Kinematic ? b2_kinematicBody
                                                  : b2_dynamicBody;
    // The same values go to the body and into the slot, so the first FollowNodes sees no move
    // unless code has moved the node meanwhile.
    slot.placed = WorldPosition(node);
    slot.placedAngle = WorldAngle(node);
    def.position.Set(slot.placed.x, slot.placed.y);
    def.angle = slot.placedAngle / kDegrees;
    def.linearDamping = part.linearDamping;
    def.angularDamping = part.angularDamping;
    def.bullet = part.bullet;
    def.fixedRotation = part.fixedRotation;
    def.userData.pointer = static_cast<uintptr_t>(index) + 1;
    slot.enabled = node.activeInHierarchy();
    def.enabled = slot.enabled;
    slot.body = world_->CreateBody(&def);
    slot.node = &node;

    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fixture;
    if (part.shape == BodyShape::Circle) {
        // Sizes are used as they stand, without the layer factor applied to the position. The
        // lower bound keeps a zero size from making a degenerate shape. SetAsBox takes half
        // extents: a 2 by 1 box passes 1 and 0.5.
        circle.m_radius = std::max(part.radius, b2_linearSlop);
        fixture.shape = &circle;
    } else {
        box.SetAsBox(std::max(part.size.x / 2, b2_linearSlop), std::max(part.size.y / 2, b2_linearSlop));
        fixture.shape = &box;
    }
    fixture.density = part.density;
    fixture.friction = part.friction;
    fixture.restitution = part.restitution;
    fixture.isSensor = part.sensor;
    // Box2D clones the shape here, so the local circle and box may go out of scope.
    slot.body->CreateFixture(&fixture);

    part.handle = {index, slot.generation};
    ++count_;
}

void PhysicsWorld::DestroyBody(Node& node) {
    if (!node.body) return;
    // Looked up before the handle is cleared. The pointer stays valid through the Box2D call
    // below, because the contact events raised there are added to events_ and leave slots_ alone.
    Slot* slot = SlotOf(node.body->handle);
    node.body->handle = {};
    if (!slot) return;
    // Box2D reports the end of the body's contacts from inside DestroyBody; the stale handles those
    // events carry are dropped at delivery.
    world_->DestroyBody(slot->body);
    const uint32_t index = static_cast<uint32_t>(slot - slots_.data());
    *slot = Slot{nullptr, nullptr, slot->generation};
    free_.push_back(index);
    // With its last body gone (its scene ended), the world goes too: the next scene with bodies starts
    // a fresh one. The slots stay, so handles from before remain stale.
    if (--count_ == 0) world_.reset();
}

// A handle resolves only while its slot has a body of the same generation. If slot 3 was handed
// out with generation 1, freed and reused with generation 2, the old handle gives null.
const PhysicsWorld::Slot* PhysicsWorld::SlotOf(BodyHandle handle) const {
    if (!handle.IsValid() || handle.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.index];
    return slot.body && slot.generation == handle.generation ? &slot : nullptr;
}

PhysicsWorld::Slot* PhysicsWorld::SlotOf(BodyHandle handle) {
    return const_cast<Slot*>(std::as_const(*this).SlotOf(handle));
}

b2Body* PhysicsWorld::Find(BodyHandle handle) const {
    const Slot* slot = SlotOf(handle);
    return slot ? slot->body : nullptr;
}

// --- The step --------------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    // The order matters: moves by code must reach the bodies before the world steps, and nodes are
    // placed before delivery so that callbacks read the new positions. Delivery comes last because
    // a callback may destroy the last body and with it the world.
    if (!world_ || count_ == 0) return;
    FollowNodes();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    PlaceNodes();
    Deliver();
}

void PhysicsWorld::FollowNodes() {
    for (Slot& slot : slots_) {
        if (!slot.body) continue;
        const bool active = slot.node->activeInHierarchy();
        if (active != slot.enabled) {
            slot.enabled = active;
            // Disabling a body ends its contacts in Box2D, so the end events are queued here and
            // delivered in this same step.
            slot.body->SetEnabled(active);
        }
        // The recorded place is left alone while the node is inactive, so a move made in that time
        // is noticed once it is active again.
        if (!active) continue;
        const Vec2 p = WorldPosition(*slot.node);
        const float angle = WorldAngle(*slot.node);
        // The comparison is with where the node was last put, not with the body: placed at x 2 and
        // now at 2.5 means that code moved it. SetTransform leaves the velocity as it was.
        if (std::abs(p.x - slot.placed.x) > kMoveTolerance ||
            std::abs(p.y - slot.placed.y) > kMoveTolerance ||
            std::abs(angle - slot.placedAngle) > kMoveTolerance) {
            slot.body->SetTransform({p.x, p.y}, angle / kDegrees);
            slot.placed = p;
            slot.placedAngle = angle;
        }
    }
}

void PhysicsWorld::PlaceNodes() {
    for (Slot& slot : slots_) {
        // The simulation never moves static bodies, so their nodes keep the place that code gave
        // them.
        if (!slot.body || !slot.enabled || slot.body->GetType() == b2_staticBody) continue;
        Node& node = *slot.node;
        const b2Vec2 p = slot.body->GetPosition();
        const float scale = WorldPerLayerUnit(node);
        node.SetPosition({p.x / scale, p.y / scale, node.localPosition.z});
        if (!node.body->fixedRotation) {
            const Node* parent = node.parent();
            // The local angle is relative to the parent: a body at 90 degrees under a parent at 30
            // gets 60. A parent on another layer counts as 0.
            const float parentAngle =
                parent && parent->EffectiveLayer() == node.EffectiveLayer() ? WorldAngle(*parent) : 0.0f;
            node.SetLocalAngle(slot.body->GetAngle() * kDegrees - parentAngle);
        }
        // What the node reads back now (rounding through its transform) is where it was put.
        slot.placed = WorldPosition(node);
        slot.placedAngle = WorldAngle(node);
    }
}

void PhysicsWorld::Deliver() {
    if (events_.empty()) return;
    std::vector<ContactEvent> events;
    // Callbacks that destroy bodies queue new events; swapping keeps those out of the list being
    // walked and leaves them for the next step.
    events.swap(events_);
    for (const ContactEvent& e : events) {
        // Nodes are found when delivering: an earlier callback may have ended a body.
        Slot* a = SlotOf(e.a);
        Slot* b = SlotOf(e.b);
        if (!a || !b) continue;
        // The node pointers are copied out because a callback that creates a body may grow slots_
        // and leave a and b dangling.
        Node* nodeA = a->node;
        Node* nodeB = b->node;
        auto tell = [&](Node& self, Node& other, Vec2 normal) {
            const Contact2D contact{&other, e.point, normal};
            // Walked by index with the size read anew each round, since a callback may change the
            // list.
            for (size_t i = 0; i < self.behaviours().size(); ++i) {
                Behaviour& behaviour = *self.behaviours()[i];
                if (behaviour.IsDestroyed() || !behaviour.isActiveAndEnabled()) continue;
                if (e.begin)
                    behaviour.OnContactBegin(contact);
                else
                    behaviour.OnContactEnd(contact);
            }
        };
        tell(*nodeA, *nodeB, e.normal);
        // The first round of callbacks may have ended either body, so both are looked up again.
        // The normal is flipped to point away from the node being told: (1, 0) becomes (-1, 0).
        if (SlotOf(e.a) && SlotOf(e.b)) tell(*nodeB, *nodeA, e.normal * -1.0f);
    }
}

// --- Velocities and gravity ------------------------------------------------------------------------

Vec2 PhysicsWorld::Velocity(BodyHandle handle) const {
    const b2Body* body = Find(handle);
    if (!body) return {};
    const b2Vec2 v = body->GetLinearVelocity();
    return {v.x, v.y};
}

void PhysicsWorld::SetVelocity(BodyHandle handle, Vec2 velocity) {
    if (b2Body* body = Find(handle)) body->SetLinearVelocity({velocity.x, velocity.y});
}

float PhysicsWorld::AngularVelocity(BodyHandle handle) const {
    const b2Body* body = Find(handle);
    // Box2D counts in radians per second; a stale handle reads as standing still.
    return body ? body->GetAngularVelocity() * kDegrees : 0.0f;
}

void PhysicsWorld::SetAngularVelocity(BodyHandle handle, float degreesPerSecond) {
    if (b2Body* body = Find(handle)) body->SetAngularVelocity(degreesPerSecond / kDegrees);
}

Vec2 PhysicsWorld::Position(BodyHandle handle) const {
    const b2Body* body = Find(handle);
    if (!body) return {};
    const b2Vec2 p = body->GetPosition();
    return {p.x, p.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    // Kept here as well as in the world, because CreateBody starts each new world from this value.
    gravity_ = gravity;
    if (world_) world_->SetGravity({gravity.x, gravity.y});
}

}  // namespace engine
