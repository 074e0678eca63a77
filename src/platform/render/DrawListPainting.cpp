#include "platform/render/DrawListPainting.h"

#include "engine/scene/DrawList.h"
#include "engine/scene/Node.h"
#include "platform/render/Painter.h"

namespace engine {

void PaintDrawList(Painter& painter, const DrawList& list) {
    bool clipped = false;
    for (const DrawItem& item : list.Items()) {
        const Node& node = *item.node;
        if (item.alpha <= 0.0f) continue;
        const bool draws = node.shape || node.sprite || (node.text && !node.text->value.empty());
        if (!draws) continue;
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
    if (clipped) painter.SetClip(nullptr);
}

}  // namespace engine
