#pragma once
// Paints the engine's draw list with a painter: per node its shape, then its sprite, then its text,
// inside the node's clip. Shared by the window and the off-screen back ends, so both draw alike.
#include <vector>

namespace engine {

class DrawList;
class Painter;
struct DrawItem;

// Whether the item puts anything on the canvas (a visible shape, sprite or text).
bool IsPainted(const DrawItem& item);
// The whole list, or with `only` the items whose index it marks.
void PaintDrawList(Painter& painter, const DrawList& list, const std::vector<bool>* only = nullptr);
// One item; `clipped` is whether the painter's clip is an item's (kept up to date for the next).
void PaintItem(Painter& painter, const DrawItem& item, bool& clipped);

}  // namespace engine
