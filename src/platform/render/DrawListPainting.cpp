/*
 * Walks a draw list in order and hands the visible parts of its nodes to a painter, carrying the
 * clip state from one item to the next so that the painter's clip is touched only where clipping
 * is involved.
 */
#include "platform/render/DrawListPainting.h"

#include "engine/scene/DrawList.h"
#include "engine/scene/Node.h"
#include "platform/render/Painter.h"

namespace engine {

bool IsPainted(const DrawItem& item) {
    const Node& node = *item.node;
    return item.alpha > 0.0f && (node.shape || node.sprite || (node.text && !node.text->value.empty()));
}

void PaintDrawList(Painter& painter, const DrawList& list, const std::vector<bool>* only) {
    bool clipped = false;
    const auto& items = list.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        // `only` is indexed by position in the whole list, unpainted items included, so it needs
        // an entry for each item.
        if (only && !(*only)[i]) continue;
        if (!IsPainted(item)) continue;
        PaintItem(painter, item, clipped);
    }
    // Leaves no item's clip behind for whatever is painted next.
    if (clipped) painter.SetClip(nullptr);
}

void PaintItem(Painter& painter, const DrawItem& item, bool& clipped) {
    const Node& node = *item.node;
    // An unclipped item after a clipped one must lift the old clip; a run of unclipped items makes
    // no clip calls. A caller painting single items has to pass the same flag along and lift the
    // last clip itself, as PaintDrawList does.
    if (item.clipped || clipped) {
        painter.SetClip(item.clipped ? &item.clip : nullptr);
        clipped = item.clipped;
    }
    const Rect local = node.LocalRect();
    const ImageFill* fill = node.fill ? &*node.fill : nullptr;
    if (node.shape) painter.DrawShape(*node.shape, local, item.toCanvas, item.alpha, fill);
    if (node.sprite) painter.DrawSprite(*node.sprite, local, item.toCanvas, item.alpha, fill);
    if (node.text) painter.DrawText(*node.text, local, item.toCanvas, item.alpha);
}

}  // namespace engine
