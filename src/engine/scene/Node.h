#pragma once
// A screen object of the scene graph: name, active flag, parent and ordered children, local transform,
// sorting order, render layer, optional parts (NodeParts.h) and the behaviours attached to it.
//
// Coordinates: the UI layer is the 750 x 1136 canvas, origin at its centre, y up, in canvas units; the
// world layer is in world units (100 canvas units each), seen by the camera. A node whose layer is
// Inherit takes its parent's; a root counts as UI.
//
// Nodes are made by the engine (Engine::CreateNode, templates, Clone) and freed by Engine::Destroy at
// the end of the frame. Lifecycle calls (OnEnable/OnDisable) follow SetActive only for nodes that
// belong to an engine; a free-standing node (tests, tools) is plain data.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/CountedFlag.h"
#include "engine/scene/CountedPart.h"
#include "engine/scene/NodeParts.h"
#include "engine/scene/Ref.h"

namespace engine {

class Behaviour;
class Engine;

enum class RenderLayer { Inherit, UI, World };

class Node {
public:
    explicit Node(std::string name = "Node");
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;

    // --- Active flags ---
    void SetActive(bool active);
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;

    // --- Hierarchy ---
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    size_t ChildCount() const { return children_.size(); }
    Node* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
    // Creates a child at the end of the children (same engine, same lifecycle rules as CreateNode).
    Node* CreateChild(std::string childName);
    // Moves this node under `newParent` (last sibling). With `keepWorldPosition` its on-screen place is
    // kept; otherwise its local transform is kept. Reparenting under its own subtree is refused.
    void SetParent(Node* newParent, bool keepWorldPosition = false);
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    // Child by path "A/B/C" below this node; nullptr when any step is missing.
    Node* Find(std::string_view path) const;
    // First descendant (depth first, this node excluded) with this name.
    Node* FindDeep(std::string_view childName) const;
    // Path from the topmost ancestor, "Root/A/B" (for log lines).
    std::string Path() const;
    bool IsAncestorOf(const Node* other) const;

    // --- Transform ---
    Vec3 localPosition;
    Vec3 localScale = Vec3::One();
    Quat localRotation;
    void SetLocalAngle(float degrees) { localRotation = Quat::FromAngle(degrees); }
    float LocalAngle() const { return localRotation.Angle(); }
    // Local transform (position, rotation, scale) as a 2D affine map into the parent's units.
    Affine2 LocalMatrix() const;
    // Map from this node's units to its render layer's space (canvas for UI, world for World), through
    // every ancestor on the same layer.
    Affine2 LayerMatrix() const;
    // Position in its layer's space (canvas units for UI nodes, world units for world nodes); z is local.
    Vec3 position() const;
    void SetPosition(Vec3 layerPosition);

    // --- Rectangle (RectTransform-like): where the visual parts draw and where input hits ---
    Vec2 size;               // zero: no rectangle (nothing drawn, never hit)
    Vec2 pivot{0.5f, 0.5f};  // 0..1 in the rectangle, the local origin
    Rect LocalRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

    // --- Drawing order and layer ---
    int sortingOrder = 0;  // added to the parent's: a sorted canvas lifts its whole subtree
    RenderLayer layer = RenderLayer::Inherit;
    RenderLayer EffectiveLayer() const;
    float alpha = 1;  // group alpha, multiplied down the tree (fades of whole panels)

    // --- Optional parts ---
    std::optional<Sprite> sprite;
    std::optional<Shape> shape;
    std::optional<Text> text;
    std::optional<ImageFill> fill;
    CountedPart<Button, PartCount::Input> button{*this};
    CountedPart<Animator, PartCount::Animator> animator{*this};
    CountedPart<ScrollView, PartCount::Input> scroll{*this};
    std::optional<Body2D> body;  // a handle into the engine's physics world (engine/physics)
    bool clipChildren = false;   // mask: children are drawn and hit only inside this rectangle
    CountedFlag<PartCount::Input> raycastTarget{*this};  // swallows presses (blockers, panels); buttons too

    // How many input parts (button, scroll, raycastTarget) and animators this node and its descendants
    // hold, active or not: a walk for either skips a subtree whose count is zero.
    int InputPartsBelow() const { return inputPartsBelow_; }
    int AnimatorsBelow() const { return animatorsBelow_; }

    // --- Behaviours ---
    // Attaches a behaviour made by code; it wakes at once if the node is active in the hierarchy.
    template <class T, class... Args>
    T* AddBehaviour(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    void Attach(std::unique_ptr<Behaviour> behaviour);
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
    template <class T>
    T* GetBehaviour() const {
        for (const auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetBehaviourInChildren() const {
        if (auto* t = GetBehaviour<T>()) return t;
        for (const auto& c : children_)
            if (auto* t = c->GetBehaviourInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    void GetBehavioursInChildren(std::vector<T*>& out) const {
        for (const auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        for (const auto& c : children_) c->GetBehavioursInChildren(out);
    }

    // --- Life ---
    Engine* engine() const { return engine_; }
    bool IsDestroyPending() const { return destroyPending_; }
    const LifeToken& Life() const { return life_; }

private:
    friend class Engine;
    friend struct TemplateBuild;
    friend void NotePartChange(Node& owner, PartCount count, int delta);
    std::unique_ptr<Node> DetachChild(Node* child);
    // Makes `child` a child of this node, at `index` (the end when past it), its counts added above.
    Node* AdoptChild(std::unique_ptr<Node> child, size_t index = SIZE_MAX);
    void AddCountsAbove(const Node& from, int sign);

    bool active_ = true;
    bool destroyPending_ = false;
    Node* parent_ = nullptr;
    Engine* engine_ = nullptr;
    int inputPartsBelow_ = 0;
    int animatorsBelow_ = 0;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    LifeToken life_ = std::make_shared<const char>('\0');
};

}  // namespace engine
