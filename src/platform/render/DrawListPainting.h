#pragma once
// Paints the engine's draw list with a painter: per node its shape, then its sprite, then its text,
// inside the node's clip. Shared by the window and the off-screen back ends, so both draw alike.
namespace engine {

class DrawList;
class Painter;

void PaintDrawList(Painter& painter, const DrawList& list);

}  // namespace engine
