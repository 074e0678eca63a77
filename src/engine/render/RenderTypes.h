#pragma once
// Values the render back end adds to the engine's math types: the canvas size, pixel rectangles and
// 8-bit colours (the form in which textures are cached). Canvas units: origin at the centre, y up.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {

inline constexpr float kRenderCanvasWidth = 750.0f;
inline constexpr float kRenderCanvasHeight = 1136.0f;

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
    constexpr bool IsEmpty() const { return w <= 0 || h <= 0; }
    PixelRect Intersect(const PixelRect& o) const {
        const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    }
};

struct Rgba8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Rgba8&) const = default;
    static Rgba8 From(const Color& c) {
        auto q = [](float v) {
            return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
        };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
};

}  // namespace engine
