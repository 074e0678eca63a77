#pragma once
// The optional parts of a node, as plain data: what the renderer draws and what input hit-tests.
// Every visual part draws inside its node's rectangle (Node::size and Node::pivot), in the node's local
// units: canvas units on the UI layer, world units on the world layer (the transform handed to the
// renderer already contains the 100 canvas units per world unit).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/image/Image.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {

class Node;

enum class SpriteMask { None, Circle };

// An SVG picture under assets/Sprites/, rasterised at the size it is drawn, or a picture made at run time
// (a capture, a picked photo), stretched over the node's rectangle.
struct Sprite {
    std::string path;  // relative to assets/Sprites/, e.g. "Body/chest_l.svg"
    Color color;       // tint, multiplied with the picture; its alpha fades the sprite
    bool flipX = false;
    bool flipY = false;
    // Shown instead of `path` when set. Shared and never changed: a new picture is a new image, so the
    // renderer can keep one texture per image.
    std::shared_ptr<const core::Image> image;
    SpriteMask mask = SpriteMask::None;  // Circle: only the round cut of `image` shows (see CircleMask.h)
};

enum class ShapeKind { Rect, RoundedRect, Circle, Ellipse };
enum class GradientDirection { Vertical, Horizontal };

struct Gradient {
    Color to;  // the fill colour blends into this one (top to bottom, or left to right)
    GradientDirection direction = GradientDirection::Vertical;
};

// A vector shape: panels, blockers, gauges. Edges are anti-aliased by the renderer.
struct Shape {
    ShapeKind kind = ShapeKind::Rect;
    Color fill;
    std::optional<Gradient> gradient;
    Color outline = Color::Clear();
    float outlineWidth = 0;
    float cornerRadius = 0;  // RoundedRect only
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextOutline {
    Color color = Color::Black();
    float width = 2;
};
struct TextShadow {
    Color color = Color{0, 0, 0, 0.5f};
    Vec2 offset{2, -2};
};

// UTF-8 text laid out in the node's rectangle (the text box); wraps at the box width when `wrap`.
struct Text {
    std::string value;
    std::string key;   // string-table key the localisation fills in; empty for literal text
    std::string font;  // font resource name ("Default", "Bold"); the renderer picks a face per script
    float size = 32;   // in the node's local units
    Color color = Color::White();
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = false;
    std::optional<TextOutline> outline;
    std::optional<TextShadow> shadow;
};

enum class FillMethod { Horizontal, Vertical, Radial };

// Shows only part of the node's sprite or shape: gauges, cool-down clocks.
struct ImageFill {
    float amount = 1;  // 0..1
    FillMethod method = FillMethod::Horizontal;
    bool reverse = false;  // fill from the right / top / counter-clockwise
};

// A pressable node. The handler is looked up by name on the behaviours, see Node::FindHandler.
struct Button {
    std::string onClick;  // handler name, e.g. "TouchClose"
    int argument = 0;     // passed to handlers that take an int (tab index, row index)
    bool interactable = true;
    std::string target;  // optional node path of the behaviour owning the handler (from the scene root)
};

// One animated property of one node of an animator state.
enum class AnimProperty { PositionX, PositionY, ScaleX, ScaleY, Rotation, Alpha, SpriteAlpha };

struct AnimKey {
    float time = 0;
    float value = 0;
};

struct AnimTrack {
    std::string path;  // node path under the animator's node, empty for the node itself
    AnimProperty property = AnimProperty::PositionY;
    std::vector<AnimKey> keys;  // sorted by time; values are interpolated linearly
    Node* target = nullptr;     // resolved when the state starts
};

struct AnimState {
    std::string name;
    float length = 1;  // seconds; the state loops when `loop`
    bool loop = true;
    std::vector<AnimTrack> tracks;
};

// Plays one of its named states on scaled time. A disabled animator holds its pose.
struct Animator {
    std::vector<AnimState> states;
    std::string current;  // name of the playing state, empty when none
    bool enabled = true;
    float time = 0;  // seconds into the current state
    const AnimState* Find(const std::string& name) const {
        for (const auto& s : states)
            if (s.name == name) return &s;
        return nullptr;
    }
};

// A vertical scroll view on its viewport node. The viewport clips its children; `content` is a child
// whose pivot is at its top edge and whose height is the scrolled length.
struct ScrollView {
    Node* content = nullptr;
    float normalizedPosition = 1;  // 1 at the top, 0 at the bottom
    float wheelStep = 60;          // canvas units per wheel notch
};

enum class BodyType { Dynamic, Static, Kinematic };
enum class BodyShape { Circle, Box };

// Which body of the engine's physics world is a node's (a slot and its generation: a handle kept past
// the body's end finds nothing).
struct BodyHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: no body
    bool IsValid() const { return generation != 0; }
    bool operator==(const BodyHandle&) const = default;
};

// A 2D physics body (engine/physics/PhysicsWorld.h): what it is made of, in world units whatever the
// node's layer, and the handle of the body the world made for it. The world moves the node; a node moved
// by code takes its body along.
struct Body2D {
    BodyType type = BodyType::Dynamic;
    BodyShape shape = BodyShape::Circle;
    float radius = 0.5f;  // Circle
    Vec2 size{1, 1};      // Box: full width and height
    float density = 1;
    float friction = 0.2f;
    float restitution = 0;  // 0 stops dead, 1 bounces back at full speed
    float linearDamping = 0;
    float angularDamping = 0;
    bool bullet = false;  // swept against other moving bodies too (small and fast: no tunnelling)
    bool fixedRotation = false;
    bool sensor = false;  // reports contacts, pushes nothing
    BodyHandle handle;    // set by the world; a copy of the node gets a body of its own
};

}  // namespace engine
