#pragma once
// Fits the portrait canvas into a window of any shape: the largest uniform scale that shows all of it,
// centred, with bars on the spare sides. Window points (what mouse events report) and drawable pixels
// differ on high-DPI screens, so both sizes are kept.
#include "engine/render/RenderTypes.h"

namespace engine {

class Letterbox {
public:
    // An off-screen canvas: pixels equal canvas units scaled by `pixelsPerUnit`, no bars.
    static Letterbox ForCanvas(float pixelsPerUnit = 1.0f);
    Letterbox(int windowW, int windowH, int pixelW, int pixelH);

    float PixelsPerUnit() const { return scale_; }
    // The canvas area in drawable pixels.
    const PixelRect& Viewport() const { return viewport_; }
    int PixelWidth() const { return pixelW_; }
    int PixelHeight() const { return pixelH_; }

    Vec2 WindowToCanvas(float windowX, float windowY) const;
    Vec2 PixelToCanvas(float pixelX, float pixelY) const;
    Vec2 CanvasToPixel(Vec2 p) const;
    bool IsOnCanvas(Vec2 p) const;

private:
    int pixelW_ = 0, pixelH_ = 0;
    float pointToPixelX_ = 1.0f, pointToPixelY_ = 1.0f;
    float scale_ = 1.0f;
    PixelRect viewport_;
};

}  // namespace engine
