/*
 * Keeps the scene tree consistent: parent links, child order, active flags and transforms, plus
 * the totals of input parts and animators that each node holds for its subtree. A parent owns its
 * children, and AdoptChild and DetachChild move that ownership, the back pointer and the totals
 * together. Paths, layers and activity in the hierarchy are worked out on demand by walking up
 * parent_. Nodes with an engine report activity changes and new behaviours to it; the others only
 * change their data.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cassert>

#include "core/log/Log.h"
#include "engine/Engine.h"
#include "engine/scene/Behaviour.h"

namespace engine {

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() {
    // Behaviours first: their destructors may still look at the node's parts.
    behaviours_.clear();
    children_.clear();
}

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_) return false;
    return true;
}

void Node::SetActive(bool active) {
    if (active_ == active) return;
    // Taken before the flag flips, since RefreshActive needs the earlier state to compare with.
    bool was = activeInHierarchy();
    active_ = active;
    if (engine_) engine_->RefreshActive(*this, was);
}

Node* Node::CreateChild(std::string childName) {
    if (engine_) return engine_->CreateNode(std::move(childName), this);
    return AdoptChild(std::make_unique<Node>(std::move(childName)));
}

Node* Node::AdoptChild(std::unique_ptr<Node> child, size_t index) {
    Node* raw = child.get();
    raw->parent_ = this;
    if (index >= children_.size())
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    // Needs parent_ set above, because the walk starts from the child's parent.
    AddCountsAbove(*raw, 1);
    return raw;
}

// Adds or removes the totals of a whole subtree in every ancestor. The totals of `from` stay as
// they are, since they travel with it: adopting a subtree with 2 buttons adds 2 to the new parent
// and to each node above.
void Node::AddCountsAbove(const Node& from, int sign) {
    const int input = sign * from.inputPartsBelow_, animators = sign * from.animatorsBelow_;
    if (input == 0 && animators == 0) return;
    for (Node* n = from.parent_; n; n = n->parent_) {
        n->inputPartsBelow_ += input;
        n->animatorsBelow_ += animators;
    }
}

void NotePartChange(Node& owner, PartCount count, int delta) {
    // Starts at the owner itself, unlike AddCountsAbove, as a node's totals include its own parts.
    for (Node* n = &owner; n; n = n->parent_)
        (count == PartCount::Input ? n->inputPartsBelow_ : n->animatorsBelow_) += delta;
}

std::unique_ptr<Node> Node::DetachChild(Node* child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    // Must run while parent_ still points at the old parent, or its ancestors would keep the
    // child's counts.
    AddCountsAbove(*child, -1);
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void Node::SetParent(Node* newParent, bool keepWorldPosition) {
    assert(parent_ && "SetParent: a root node cannot be moved");
    if (!newParent || newParent == parent_) {
        if (newParent == parent_ && parent_) SetAsLastSibling();
        return;
    }
    if (newParent == this || IsAncestorOf(newParent)) {
        core::Log::Error("SetParent: " + Path() + " cannot move under its own subtree");
        return;
    }
    // These three describe the node under its old parent, so they are read before the move.
    bool was = activeInHierarchy();
    Affine2 before = LayerMatrix();
    bool wasWorld = EffectiveLayer() == RenderLayer::World;
    newParent->AdoptChild(parent_->DetachChild(this));
    // `before` is in the old layer's units, so it means nothing once the layer has changed; the
    // local transform is then left alone.
    if (keepWorldPosition && (EffectiveLayer() == RenderLayer::World) == wasWorld) {
        Affine2 local = newParent->LayerMatrix().Inverse() * before;
        localPosition = {local.tx, local.ty, localPosition.z};
        float sx = local.ScaleX(), sy = local.ScaleY();
        float det = local.a * local.d - local.b * local.c;
        // A negative determinant means the map mirrors, which is stored as a sign on the y scale.
        if (det < 0) sy = -sy;
        localScale = {sx, sy, localScale.z};
        SetLocalAngle(local.AngleDegrees());
    }
    if (engine_) engine_->RefreshActive(*this, was);
}

size_t Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return i;
    return 0;
}

void Node::SetSiblingIndex(size_t index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    size_t from = SiblingIndex();
    // The index is the final position, counted after removal: moving A to 2 in A, B, C, D gives B,
    // C, A, D. The clamp keeps the insertion within the shortened list.
    index = std::min(index, sib.size() - 1);
    if (from == index) return;
    std::unique_ptr<Node> self = std::move(sib[from]);
    sib.erase(sib.begin() + static_cast<std::ptrdiff_t>(from));
    sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->children_.size() - 1);
}

Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty steps are skipped, so "/A//B" finds the same node as "A/B", and an empty path
        // gives this node.
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (const auto& c : cur->children_) {
            if (c->name == part) {
                // The first child of that name is taken for good; a later namesake is not tried if
                // the rest of the path fails.
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Node*>(cur);
}

// Looks at all direct children before descending, so a direct child wins over a deeper match under
// an earlier sibling.
Node* Node::FindDeep(std::string_view childName) const {
    for (const auto& c : children_)
        if (c->name == childName) return c.get();
    for (const auto& c : children_)
        if (Node* n = c->FindDeep(childName)) return n;
    return nullptr;
}

std::string Node::Path() const {
    std::string p = name;
    for (const Node* n = parent_; n; n = n->parent_) p = n->name + "/" + p;
    return p;
}

bool Node::IsAncestorOf(const Node* other) const {
    for (const Node* n = other ? other->parent_ : nullptr; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

Affine2 Node::LocalMatrix() const {
    return Affine2::Trs(localPosition.XY(), localRotation.Angle(), localScale.XY());
}

RenderLayer Node::EffectiveLayer() const {
    for (const Node* n = this; n; n = n->parent_)
        if (n->layer != RenderLayer::Inherit) return n->layer;
    return RenderLayer::UI;
}

Affine2 Node::LayerMatrix() const {
    // Each parent is multiplied on the left, so it applies after the child: x = 10 under a parent
    // at x = 100 with scale 2 gives 120.
    Affine2 m = LocalMatrix();
    RenderLayer mine = EffectiveLayer();
    for (const Node* p = parent_; p && p->EffectiveLayer() == mine; p = p->parent_) {
        // The topmost node of a layer places its subtree in the layer's space: its parent's transform
        // belongs to another space.
        m = p->LocalMatrix() * m;
    }
    return m;
}

Vec3 Node::position() const {
    Affine2 m = LayerMatrix();
    return {m.tx, m.ty, localPosition.z};
}

void Node::SetPosition(Vec3 layerPosition) {
    Vec2 local = layerPosition.XY();
    // The inverse of LayerMatrix, 120 back to 10 in that case. Without a parent on the same layer,
    // the layer position already is the local one.
    if (parent_ && parent_->EffectiveLayer() == EffectiveLayer())
        local = parent_->LayerMatrix().Inverse().Apply(local);
    localPosition = {local.x, local.y, layerPosition.z};
}

void Node::Attach(std::unique_ptr<Behaviour> behaviour) {
    assert(behaviour && !behaviour->node_ && "Attach: behaviour missing or already attached");
    // The owner is set and the behaviour stored before the engine hears of it, so OnAttached sees
    // it in place.
    behaviour->node_ = this;
    behaviours_.push_back(std::move(behaviour));
    if (engine_) engine_->OnAttached(*behaviours_.back());
}

}  // namespace engine
