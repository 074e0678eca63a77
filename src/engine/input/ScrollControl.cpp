/*
 * Scrolling is kept as a ratio: ScrollBy converts a distance into a normalised position, and
 * SetScrollPosition stores it and derives the content's y from it.
 */
#include "engine/input/ScrollControl.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

float ScrollRange(const Node& viewport) {
    if (!viewport.scroll || !viewport.scroll->content) return 0;
    return std::max(0.0f, viewport.scroll->content->size.y - viewport.size.y);
}

void SetScrollPosition(Node& viewport, float normalized) {
    if (!viewport.scroll) return;
    ScrollView& s = *viewport.scroll;
    s.normalizedPosition = std::clamp(normalized, 0.0f, 1.0f);
    if (!s.content) return;
    float range = ScrollRange(viewport);
    // Content that fits is pinned to the top, whatever was asked for.
    if (range <= 0) s.normalizedPosition = 1;
    float top = viewport.size.y * (1.0f - viewport.pivot.y);
    // Viewport 400 high with pivot 0.5, content 1000: top 200, range 600, so position 0.25 gives y
    // 650.
    s.content->localPosition.y = top + (1.0f - s.normalizedPosition) * range;
}

void ScrollBy(Node& viewport, float localDy) {
    if (!viewport.scroll) return;
    float range = ScrollRange(viewport);
    if (range <= 0) {
        SetScrollPosition(viewport, 1);
        return;
    }
    float offset = (1.0f - viewport.scroll->normalizedPosition) * range + localDy;
    SetScrollPosition(viewport, 1.0f - std::clamp(offset, 0.0f, range) / range);
}

}  // namespace engine
