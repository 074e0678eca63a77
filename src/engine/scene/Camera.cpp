/*
 * Fits the design canvas into the drawable and converts points between screen, canvas and world
 * space. SetScreenSize derives the scale and viewport that the screen conversions read; the world
 * conversions use only the position, so moving the camera needs no recalculation.
 */
#include "engine/scene/Camera.h"

#include <algorithm>

namespace engine {

Camera::Camera() {
    SetScreenSize(750, 1136);
}

void Camera::SetScreenSize(int widthPixels, int heightPixels) {
    // Sizes below 1 become 1, which keeps scale_ above zero: ScreenToCanvas divides by it.
    screenW_ = std::max(1, widthPixels);
    screenH_ = std::max(1, heightPixels);
    // The smaller ratio lets the whole canvas fit: 1500 x 2400 gives min(2, 2.11) = 2, a 1500 x
    // 2272 viewport and 64-pixel bars.
    scale_ =
        std::min(static_cast<float>(screenW_) / kCanvasWidth, static_cast<float>(screenH_) / kCanvasHeight);
    float w = kCanvasWidth * scale_, h = kCanvasHeight * scale_;
    viewport_ = {(static_cast<float>(screenW_) - w) * 0.5f, (static_cast<float>(screenH_) - h) * 0.5f, w, h};
    safeArea_ = {0, 0, static_cast<float>(screenW_), static_cast<float>(screenH_)};
}

Vec2 Camera::ScreenToCanvas(Vec2 screen) const {
    float cx = viewport_.x + viewport_.w * 0.5f, cy = viewport_.y + viewport_.h * 0.5f;
    return {(screen.x - cx) / scale_, (screen.y - cy) / scale_};
}

Vec2 Camera::CanvasToScreen(Vec2 canvas) const {
    float cx = viewport_.x + viewport_.w * 0.5f, cy = viewport_.y + viewport_.h * 0.5f;
    return {canvas.x * scale_ + cx, canvas.y * scale_ + cy};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 w = CanvasToWorld(ScreenToCanvas(screen.XY()));
    return {w.x, w.y, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 s = CanvasToScreen(WorldToCanvas(world.XY()));
    return {s.x, s.y, world.z};
}

Affine2 Camera::WorldToCanvasMatrix() const {
    return {kCanvasUnitsPerWorldUnit,
            0,
            0,
            kCanvasUnitsPerWorldUnit,
            -position.x * kCanvasUnitsPerWorldUnit,
            -position.y * kCanvasUnitsPerWorldUnit};
}

}  // namespace engine
