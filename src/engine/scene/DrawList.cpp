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

// Whether an item of (order, world) found later in tree order is drawn over `earlier`: the list's sort
// key, ties to the later one.
bool IsAtOrAbove(int order, bool world, const DrawItem& earlier) {
    if (order != earlier.sortingOrder) return order > earlier.sortingOrder;
    return !(world && !earlier.world);
}

// The list's topmost input item without the list. A node's matrix (the costly part: rotated character
// parts need trigonometry) is worked out only when a node at or below it could be the answer; masks
// already worked out cut off the subtrees they exclude the point from (clips only narrow).
struct HitWalk {
    // One per depth of the current path, reused from node to node: nothing is initialised per visit.
    struct Frame {
        const Node* node = nullptr;
        int order = 0;
        bool world = false;
        bool ready = false;  // item and below are worked out
        DrawItem item;
        DrawItem below;  // what the node's children start from (ChildParent)
    };
    const Affine2& worldToCanvas;
    Vec2 point;
    bool (*takes)(const Node&);
    DrawItem rootParent;
    std::vector<Frame> frames;
    size_t depth = 0;
    std::optional<DrawItem> best;

    const DrawItem& ParentOf(size_t i) const { return i > 0 ? frames[i - 1].below : rootParent; }

    void Ready(size_t i) {
        if (frames[i].ready) return;
        if (i > 0) Ready(i - 1);
        Frame& f = frames[i];
        f.item = MakeItem(*f.node, ParentOf(i), worldToCanvas);
        f.below = ChildParent(f.item);
        f.ready = true;
    }

    // Whether anything at or below `node` could be hit: subtrees without an input part (most of the
    // scene: leaves, the character's parts, the scenery) are skipped without a frame.
    static bool IsWorthVisiting(const Node& node) { return node.activeSelf() && node.InputPartsBelow() > 0; }

    void Visit(const Node& node) {
        const size_t i = depth;
        const bool parentReady = i == 0 || frames[i - 1].ready;
        const DrawItem& parent = ParentOf(i);
        if (parentReady && parent.clipped && !parent.clip.Contains(point)) return;
        const int parentOrder = i == 0 ? rootParent.sortingOrder : frames[i - 1].order;
        const bool parentWorld = i == 0 ? rootParent.world : frames[i - 1].world;
        if (i == frames.size()) frames.emplace_back();
        Frame& f = frames[i];
        f.node = &node;
        f.order = parentOrder + node.sortingOrder;
        f.world = node.layer == RenderLayer::Inherit ? parentWorld : node.layer == RenderLayer::World;
        f.ready = false;
        if (takes(node) && (!best || IsAtOrAbove(f.order, f.world, *best))) {
            Ready(i);
            if (HitsItem(frames[i].item, point)) best = frames[i].item;
        }
        // A button whose own part is all the input at and below it (most of them) has only labels
        // and pictures below: its children are not looked at.
        const int own = (node.button ? 1 : 0) + (node.scroll ? 1 : 0) + (node.raycastTarget ? 1 : 0);
        if (node.InputPartsBelow() == own) return;
        ++depth;
        for (const auto& c : node.children())
            if (IsWorthVisiting(*c)) Visit(*c);
        --depth;
    }
};

}  // namespace

void DrawList::Build(const Node& root, const Camera& camera) {
    Build(root, camera, {});
}

void DrawList::Build(const Node& root, const Camera& camera, const std::function<bool(const Node&)>& keep) {
    items_.clear();
    Affine2 worldToCanvas = camera.WorldToCanvasMatrix();
    Walk(root, RootParent(root), worldToCanvas, keep ? &keep : nullptr);
    // Stable: tree order decides among equal keys.
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.world && !b.world;
    });
}

void DrawList::Walk(const Node& node, const DrawItem& parent, const Affine2& worldToCanvas,
                    const std::function<bool(const Node&)>* keep) {
    if (!node.activeSelf() || (keep && !(*keep)(node))) return;
    items_.push_back(MakeItem(node, parent, worldToCanvas));
    if (node.children().empty()) return;
    const DrawItem below = ChildParent(items_.back());
    for (const auto& c : node.children()) Walk(*c, below, worldToCanvas, keep);
}

const DrawItem* DrawList::Find(const Node* node) const {
    for (const auto& item : items_)
        if (item.node == node) return &item;
    return nullptr;
}

std::optional<DrawItem> TopmostItemAt(const Node& root, const Camera& camera, Vec2 canvasPoint,
                                      bool (*takes)(const Node&)) {
    const Affine2 worldToCanvas = camera.WorldToCanvasMatrix();
    HitWalk walk{worldToCanvas, canvasPoint, takes, RootParent(root), {}, 0, std::nullopt};
    walk.frames.reserve(32);
    if (walk.IsWorthVisiting(root)) walk.Visit(root);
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
