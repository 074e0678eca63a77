#pragma once
// Draws one shape into straight-alpha RGBA pixels with anti-aliased edges: the coverage of each pixel
// comes from the shape's signed distance at the pixel centre, so edges are smooth at any size. The
// result is cached as a texture by the painter; this part has no SDL state and is tested on its own.
#include <cstdint>
#include <vector>

#include "engine/render/RenderTypes.h"
#include "engine/scene/NodeParts.h"

namespace engine {

struct ShapeBitmap {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;  // row-major from the top, 4 bytes per pixel (R, G, B, A)
    Rgba8 At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

// `radius` and `outline` are in pixels; the shape fills the whole w × h bitmap.
ShapeBitmap RasterizeShape(const Shape& style, int w, int h, float radius, float outline);

}  // namespace engine
