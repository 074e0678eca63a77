#pragma once
// A 64-bit digest of everything that decides an item's pixels: its parts (shape, sprite, text, fill),
// its rectangle, its map to the canvas, its alpha and its clip. Two frames whose item of a node has the
// same digest draw that node the same (the window redraws only the items whose digest changed).
#include <cstdint>

#include "engine/scene/DrawList.h"

namespace engine {

uint64_t ItemSignature(const DrawItem& item);

}  // namespace engine
