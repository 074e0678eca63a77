#pragma once
// The scene in the order it is drawn, with each node's map to the canvas: what the renderer draws and
// what input hit-tests, so neither re-implements the hierarchy math.
//
// Order: every node active in the hierarchy, depth first, sorted (stably) by its effective sorting order
// (its own plus its ancestors'), world-layer nodes before UI nodes of the same order. Later is on top.
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

class Camera;
class Node;

struct DrawItem {
    const Node* node = nullptr;
    Affine2 toCanvas;  // node-local units to canvas units (includes 100 per world unit on the world layer)
    float alpha = 1;   // product of the group alphas of the node and its ancestors
    bool clipped = false;  // when set, draw and hit only inside `clip`
    Rect clip;             // canvas units, axis-aligned (the masks' rectangles, intersected)
    int sortingOrder = 0;  // effective order
    bool world = false;    // on the world layer
};

class DrawList {
public:
    // Rebuilds the list from `root` (itself included when active). Reuses its memory.
    void Build(const Node& root, const Camera& camera);
    // The same, leaving out every subtree whose node `keep` refuses (a capture of some layers only).
    void Build(const Node& root, const Camera& camera, const std::function<bool(const Node&)>& keep);
    const std::vector<DrawItem>& Items() const { return items_; }
    // The item of `node`, nullptr when it is not drawn (inactive).
    const DrawItem* Find(const Node* node) const;

private:
    void Walk(const Node& node, const DrawItem& parent, const Affine2& worldToCanvas,
              const std::function<bool(const Node&)>* keep);
    std::vector<DrawItem> items_;
};

// What a list built from `root` would give, without building it (input hit-tests on every press and
// release). The topmost item whose node `takes` and that `canvasPoint` hits (HitsItem), or nullopt;
// "topmost" is the list's order: the last such item once sorted. `takes` is asked only about nodes at
// or below which some input part lies (Node::InputPartsBelow): it accepts nodes with one.
std::optional<DrawItem> TopmostItemAt(const Node& root, const Camera& camera, Vec2 canvasPoint,
                                      bool (*takes)(const Node&));
// The item `node` has in a list built from its topmost ancestor; nullopt when it is not drawn.
std::optional<DrawItem> ItemOf(const Node& node, const Camera& camera);

// The node's rectangle through `toCanvas`, as the axis-aligned bounds in canvas units.
Rect CanvasBounds(const Node& node, const Affine2& toCanvas);
// Whether canvas point `p` lies inside the node's (possibly rotated) rectangle and its clip.
bool HitsItem(const DrawItem& item, Vec2 canvasPoint);

}  // namespace engine
