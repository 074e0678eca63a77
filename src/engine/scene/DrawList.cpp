#include "engine/scene/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

namespace engine {

void DrawList::Build(const Node& root, const Camera& camera) {
    items_.clear();
    Affine2 worldToCanvas = camera.WorldToCanvasMatrix();
    Walk(root, Affine2{}, worldToCanvas, 1.0f, root.EffectiveLayer() == RenderLayer::World, false, Rect{}, 0);
    // Stable: tree order decides among equal keys.
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.world && !b.world;
    });
}

void DrawList::Walk(const Node& node, const Affine2& parentToCanvas, const Affine2& worldToCanvas,
                    float alpha, bool parentWorld, bool clipped, const Rect& clip, int order) {
    if (!node.activeSelf()) return;
    bool world = node.layer == RenderLayer::Inherit ? parentWorld : node.layer == RenderLayer::World;
    // A node that changes layer starts its layer's space: the canvas itself, or the camera's world.
    Affine2 base =
        world == parentWorld && node.parent() ? parentToCanvas : (world ? worldToCanvas : Affine2{});
    if (!node.parent()) base = world ? worldToCanvas : Affine2{};
    DrawItem item;
    item.node = &node;
    item.toCanvas = base * node.LocalMatrix();
    item.alpha = alpha * node.alpha;
    item.clipped = clipped;
    item.clip = clip;
    item.sortingOrder = order + node.sortingOrder;
    item.world = world;
    items_.push_back(item);

    bool childClipped = clipped;
    Rect childClip = clip;
    if ((node.clipChildren || node.scroll) && node.size.x > 0 && node.size.y > 0) {
        Rect mine = CanvasBounds(node, item.toCanvas);
        childClip = clipped ? clip.Intersect(mine) : mine;
        childClipped = true;
    }
    Affine2 toCanvas = item.toCanvas;
    float a = item.alpha;
    int o = item.sortingOrder;
    for (const auto& c : node.children())
        Walk(*c, toCanvas, worldToCanvas, a, world, childClipped, childClip, o);
}

const DrawItem* DrawList::Find(const Node* node) const {
    for (const auto& item : items_)
        if (item.node == node) return &item;
    return nullptr;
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
