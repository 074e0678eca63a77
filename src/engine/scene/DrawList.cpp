#include "engine/scene/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Node::LocalMatrix without the trigonometry for the unrotated nodes (nearly all of them): their
// angle is exactly +0 or -0 (the sign of z), so cos is exactly 1 and sin is that zero, bit for bit.
Affine2 LocalMatrixOf(const Node& node) {
    const Quat& q = node.localRotation;
    if (q.z == 0 && q.w > 0) {
        const Vec2 s = node.localScale.XY();
        const float cs = 1.0f, sn = q.z;
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, node.localPosition.x, node.localPosition.y};
    }
    return node.LocalMatrix();
}

// The state a list starts from at `root`, as if it were the item of root's (missing) parent.
DrawItem RootParent(const Node& root) {
    DrawItem p;
    p.world = root.EffectiveLayer() == RenderLayer::World;
    return p;
}

// The item of an active `node` under `parent`'s item. `parent.clipped`/`clip` are the clip for the
// node's children, which its parent item already carries narrowed (see ChildClip).
DrawItem MakeItem(const Node& node, const DrawItem& parent, const Affine2& worldToCanvas) {
    bool world = node.layer == RenderLayer::Inherit ? parent.world : node.layer == RenderLayer::World;
    // A node that changes layer starts its layer's space: the canvas itself, or the camera's world.
    Affine2 base =
        world == parent.world && node.parent() ? parent.toCanvas : (world ? worldToCanvas : Affine2{});
    if (!node.parent()) base = world ? worldToCanvas : Affine2{};
    DrawItem item;
    item.node = &node;
    item.toCanvas = base * LocalMatrixOf(node);
    item.alpha = parent.alpha * node.alpha;
    item.clipped = parent.clipped;
    item.clip = parent.clip;
    item.sortingOrder = parent.sortingOrder + node.sortingOrder;
    item.world = world;
    return item;
}

// `item` as the parent of its node's children: the same, with the clip narrowed by a mask.
DrawItem ChildParent(const DrawItem& item) {
    DrawItem p = item;
    const Node& node = *item.node;
    if ((node.clipChildren || node.scroll) && node.size.x > 0 && node.size.y > 0) {
        Rect mine = CanvasBounds(node, item.toCanvas);
        p.clip = item.clipped ? item.clip.Intersect(mine) : mine;
        p.clipped = true;
    }
    return p;
}

// Later in the sorted list, i.e. drawn over: the list's sort key, ties to the later in tree order.
bool IsAtOrAbove(const DrawItem& later, const DrawItem& earlier) {
    if (later.sortingOrder != earlier.sortingOrder) return later.sortingOrder > earlier.sortingOrder;
    return !(later.world && !earlier.world);
}

struct HitWalk {
    const Affine2& worldToCanvas;
    Vec2 point;
    bool (*takes)(const Node&);
    std::optional<DrawItem> best;

    void Visit(const Node& node, const DrawItem& parent) {
        if (!node.activeSelf()) return;
        // Everything below a mask that excludes the point is excluded too (clips only narrow).
        if (parent.clipped && !parent.clip.Contains(point)) return;
        DrawItem item = MakeItem(node, parent, worldToCanvas);
        if (takes(node) && (!best || IsAtOrAbove(item, *best)) && HitsItem(item, point)) best = item;
        if (node.children().empty()) return;
        const DrawItem below = ChildParent(item);
        for (const auto& c : node.children()) Visit(*c, below);
    }
};

}  // namespace

void DrawList::Build(const Node& root, const Camera& camera) {
    items_.clear();
    Affine2 worldToCanvas = camera.WorldToCanvasMatrix();
    Walk(root, RootParent(root), worldToCanvas);
    // Stable: tree order decides among equal keys.
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.world && !b.world;
    });
}

void DrawList::Walk(const Node& node, const DrawItem& parent, const Affine2& worldToCanvas) {
    if (!node.activeSelf()) return;
    items_.push_back(MakeItem(node, parent, worldToCanvas));
    if (node.children().empty()) return;
    const DrawItem below = ChildParent(items_.back());
    for (const auto& c : node.children()) Walk(*c, below, worldToCanvas);
}

const DrawItem* DrawList::Find(const Node* node) const {
    for (const auto& item : items_)
        if (item.node == node) return &item;
    return nullptr;
}

std::optional<DrawItem> TopmostItemAt(const Node& root, const Camera& camera, Vec2 canvasPoint,
                                      bool (*takes)(const Node&)) {
    const Affine2 worldToCanvas = camera.WorldToCanvasMatrix();
    HitWalk walk{worldToCanvas, canvasPoint, takes, std::nullopt};
    walk.Visit(root, RootParent(root));
    return walk.best;
}

std::optional<DrawItem> ItemOf(const Node& node, const Camera& camera) {
    std::vector<const Node*> chain;
    for (const Node* n = &node; n; n = n->parent()) {
        if (!n->activeSelf()) return std::nullopt;
        chain.push_back(n);
    }
    const Affine2 worldToCanvas = camera.WorldToCanvasMatrix();
    DrawItem item = RootParent(*chain.back());
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin()) item = ChildParent(item);
        item = MakeItem(**it, item, worldToCanvas);
    }
    return item;
}

Rect CanvasBounds(const Node& node, const Affine2& toCanvas) {
    Rect r = node.LocalRect();
    Vec2 corners[4] = {toCanvas.Apply({r.Left(), r.Bottom()}), toCanvas.Apply({r.Right(), r.Bottom()}),
                       toCanvas.Apply({r.Left(), r.Top()}), toCanvas.Apply({r.Right(), r.Top()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool HitsItem(const DrawItem& item, Vec2 canvasPoint) {
    const Node& n = *item.node;
    if (n.size.x <= 0 || n.size.y <= 0) return false;
    if (item.clipped && !item.clip.Contains(canvasPoint)) return false;
    Affine2 inv = item.toCanvas.Inverse();
    return n.LocalRect().Contains(inv.Apply(canvasPoint));
}

}  // namespace engine
