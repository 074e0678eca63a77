/*
 * Plays keyframed states on a node tree. PlayAnimation selects a state, rewinds it and resolves
 * the track paths to nodes. AdvanceAnimators then walks the active tree and moves each enabled
 * animator's time, and ApplyAnimator writes the sampled values into the resolved targets without
 * looking up paths again.
 */
#include "engine/scene/AnimatorPlayer.h"

#include <cmath>

#include "core/log/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Interpolates linearly and holds the first and last values outside the keys, which must be in
// rising time order. With keys 10 at time 0 and 20 at time 2, t = 0.5 gives u = 0.25 and the value
// 12.5.
float Sample(const std::vector<AnimKey>& keys, float t) {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        // Two keys at the same time make a jump: at exactly that time the earlier value holds,
        // just after it the later one takes over.
        if (t <= keys[i].time) {
            const AnimKey &a = keys[i - 1], &b = keys[i];
            float span = b.time - a.time;
            float u = span > 0 ? (t - a.time) / span : 1;
            return a.value + (b.value - a.value) * u;
        }
    }
    return keys.back().value;
}

void SetProperty(Node& n, AnimProperty p, float v) {
    switch (p) {
        case AnimProperty::PositionX:
            n.localPosition.x = v;
            break;
        case AnimProperty::PositionY:
            n.localPosition.y = v;
            break;
        case AnimProperty::ScaleX:
            n.localScale.x = v;
            break;
        case AnimProperty::ScaleY:
            n.localScale.y = v;
            break;
        case AnimProperty::Rotation:
            n.SetLocalAngle(v);
            break;
        case AnimProperty::Alpha:
            n.alpha = v;
            break;
        case AnimProperty::SpriteAlpha:
            if (n.sprite) n.sprite->color.a = v;
            break;
    }
}

}  // namespace

bool PlayAnimation(Node& node, std::string_view state) {
    if (!node.animator) {
        core::Log::Warn("animator: " + node.Path() + " has no animator (state '" + std::string(state) + "')");
        return false;
    }
    Animator& a = *node.animator;
    const AnimState* s = a.Find(std::string(state));
    if (!s) {
        core::Log::Warn("animator: " + node.Path() + " has no state '" + std::string(state) + "'");
        return false;
    }
    a.current = s->name;
    a.time = 0;
    // Resolves the tracks of all states, not just the one starting. Paths are relative to this
    // node, an empty one means the node itself, and ApplyAnimator skips a track whose target is
    // null.
    for (auto& st : a.states)
        for (auto& tr : st.tracks) tr.target = tr.path.empty() ? &node : node.Find(tr.path);
    // Shows the first pose at once instead of at the next advance.
    ApplyAnimator(node);
    return true;
}

void ApplyAnimator(Node& node) {
    if (!node.animator || node.animator->current.empty()) return;
    Animator& a = *node.animator;
    const AnimState* s = a.Find(a.current);
    if (!s) return;
    for (const auto& tr : s->tracks)
        if (tr.target) SetProperty(*tr.target, tr.property, Sample(tr.keys, a.time));
}

namespace {

void AdvanceOwn(Node& node, float dt) {
    if (!node.animator || !node.animator->enabled || node.animator->current.empty()) return;
    Animator& a = *node.animator;
    if (const AnimState* s = a.Find(a.current)) {
        a.time += dt;
        // With length 2, time 1.9 and dt 0.3, a looping state wraps to 0.2 and any other stays at
        // 2, holding its last pose. A looping state of length 0 takes the clamping branch, as fmod
        // by zero gives NaN.
        if (s->loop && s->length > 0)
            a.time = std::fmod(a.time, s->length);
        else if (a.time > s->length)
            a.time = s->length;
        ApplyAnimator(node);
    }
}

// Depth first as before, each node's own animator before its children's. The loop does the cheap
// checks itself and steps over the subtrees without an animator (most of the scene), every frame.
void AdvanceChildren(Node& node, float dt) {
    for (const auto& c : node.children()) {
        Node& child = *c;
        // An inactive child stops the walk for its whole subtree, so the animators there keep
        // their time. The count must include the child's own animator, because zero skips that one
        // too.
        if (!child.activeSelf() || child.AnimatorsBelow() == 0) continue;
        if (child.animator) AdvanceOwn(child, dt);
        if (!child.children().empty()) AdvanceChildren(child, dt);
    }
}

}  // namespace

void AdvanceAnimators(Node& root, float dt) {
    if (!root.activeSelf()) return;
    AdvanceOwn(root, dt);
    AdvanceChildren(root, dt);
}

}  // namespace engine
