#pragma once
// The spaces of the game and the conversions between them:
//   window  pixels of the window's drawable, origin top-left, y down (what SDL reports)
//   screen  the same pixels with the origin bottom-left and y up (what the game's input sees)
//   canvas  the 750 x 1136 design canvas, origin at its centre, y up; letterboxed into the window
//   world   world units (100 canvas units each), seen by the camera centred at `position`
#include "engine/math/Geometry.h"

namespace engine {

class Camera {
public:
    static constexpr float kCanvasWidth = 750;
    static constexpr float kCanvasHeight = 1136;
    static constexpr float kCanvasUnitsPerWorldUnit = 100;

    Camera();

    // The drawable's size in pixels; the canvas is fitted inside it, centred, bars on the long side.
    void SetScreenSize(int widthPixels, int heightPixels);
    int ScreenWidth() const { return screenW_; }
    int ScreenHeight() const { return screenH_; }
    // Screen pixels per canvas unit, and the canvas's place in screen pixels (lower-left corner, y up).
    float PixelsPerCanvasUnit() const { return scale_; }
    Rect CanvasViewport() const { return viewport_; }

    // The part of the screen clear of notches and cut-outs, in screen pixels (y up). The whole screen
    // unless the platform sets one; a new screen size resets it.
    Rect SafeArea() const { return safeArea_; }
    void SetSafeArea(Rect screenRect) { safeArea_ = screenRect; }

    // World point at the canvas centre.
    Vec2 position;

    Vec2 WindowToScreen(Vec2 window) const { return {window.x, static_cast<float>(screenH_) - window.y}; }
    Vec2 ScreenToWindow(Vec2 screen) const { return {screen.x, static_cast<float>(screenH_) - screen.y}; }
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;
    Vec2 CanvasToWorld(Vec2 canvas) const { return canvas * (1.0f / kCanvasUnitsPerWorldUnit) + position; }
    Vec2 WorldToCanvas(Vec2 world) const { return (world - position) * kCanvasUnitsPerWorldUnit; }
    // 3D forms as the game calls them; z passes through (the camera is orthographic).
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Map from world units to canvas units.
    Affine2 WorldToCanvasMatrix() const;

private:
    int screenW_ = 750, screenH_ = 1136;
    float scale_ = 1;
    Rect viewport_{0, 0, 750, 1136};
    Rect safeArea_{0, 0, 750, 1136};
};

}  // namespace engine
