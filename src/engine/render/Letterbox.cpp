/*
 * Works out where the canvas lands in a drawable and converts points between window, pixel and
 * canvas space. The constructor fixes the ratios, scale and viewport once, and the conversions
 * only read them. WindowToCanvas goes to pixels first and then shares PixelToCanvas, which
 * CanvasToPixel inverts.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::ForCanvas(float pixelsPerUnit) {
    const int w = static_cast<int>(std::lround(kRenderCanvasWidth * pixelsPerUnit));
    const int h = static_cast<int>(std::lround(kRenderCanvasHeight * pixelsPerUnit));
    return Letterbox(w, h, w, h);
}

// Pixel sizes are raised to at least 1, so the scale stays above zero; a window size of zero or
// less leaves that axis's ratio at 1.
Letterbox::Letterbox(int windowW, int windowH, int pixelW, int pixelH)
    : pixelW_(std::max(pixelW, 1)), pixelH_(std::max(pixelH, 1)) {
    pointToPixelX_ = windowW > 0 ? static_cast<float>(pixelW_) / static_cast<float>(windowW) : 1.0f;
    pointToPixelY_ = windowH > 0 ? static_cast<float>(pixelH_) / static_cast<float>(windowH) : 1.0f;
    // The tighter axis decides: a 1500 x 2400 drawable gives min(2.0, 2.11) = 2.0, hence a 1500 x
    // 2272 viewport at y = 64.
    scale_ = std::min(static_cast<float>(pixelW_) / kRenderCanvasWidth,
                      static_cast<float>(pixelH_) / kRenderCanvasHeight);
    // Whole pixels for the viewport keep the bars' edges sharp; the scale follows the rounded size.
    const int vw = std::clamp(static_cast<int>(std::lround(kRenderCanvasWidth * scale_)), 1, pixelW_);
    const int vh = std::clamp(static_cast<int>(std::lround(kRenderCanvasHeight * scale_)), 1, pixelH_);
    viewport_ = {(pixelW_ - vw) / 2, (pixelH_ - vh) / 2, vw, vh};
}

Vec2 Letterbox::PixelToCanvas(float pixelX, float pixelY) const {
    // Divides by the rounded viewport's own ratios rather than scale_, so its edges map onto the
    // canvas edges.
    const float sx = static_cast<float>(viewport_.w) / kRenderCanvasWidth;
    const float sy = static_cast<float>(viewport_.h) / kRenderCanvasHeight;
    return {(pixelX - static_cast<float>(viewport_.x)) / sx - kRenderCanvasWidth / 2,
            kRenderCanvasHeight / 2 - (pixelY - static_cast<float>(viewport_.y)) / sy};
}

Vec2 Letterbox::WindowToCanvas(float windowX, float windowY) const {
    return PixelToCanvas(windowX * pointToPixelX_, windowY * pointToPixelY_);
}

Vec2 Letterbox::CanvasToPixel(Vec2 p) const {
    const float sx = static_cast<float>(viewport_.w) / kRenderCanvasWidth;
    const float sy = static_cast<float>(viewport_.h) / kRenderCanvasHeight;
    return {static_cast<float>(viewport_.x) + (p.x + kRenderCanvasWidth / 2) * sx,
            static_cast<float>(viewport_.y) + (kRenderCanvasHeight / 2 - p.y) * sy};
}

bool Letterbox::IsOnCanvas(Vec2 p) const {
    return std::abs(p.x) <= kRenderCanvasWidth / 2 && std::abs(p.y) <= kRenderCanvasHeight / 2;
}

}  // namespace engine
