#pragma once
// Draws the canvas into memory with SDL's software renderer: no window, no X server, the same picture
// on every machine. Used for screenshots of headless runs and tests, and for picture captures.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/RenderBackend.h"
#include "engine/render/RenderTypes.h"
#include "platform/render/Painter.h"

namespace engine {

class OffscreenRenderer final : public RenderBackend {
public:
    // A canvas of 750 × 1136 units at `pixelsPerUnit` pixels each.
    explicit OffscreenRenderer(float pixelsPerUnit = 1.0f);
    ~OffscreenRenderer() override;
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    bool IsReady() const { return renderer_ != nullptr; }

    void Draw(const DrawList& list, const Camera& camera) override;
    bool SavePng(const std::string& path, std::optional<Rect> canvasRect = std::nullopt) override;
    core::Image CaptureImage(std::optional<Rect> canvasRect = std::nullopt) override;
    Letterbox ScreenLetterbox() const override;
    core::Image RenderImage(const DrawList& list, const Camera& camera, const Rect& canvasRect) override;

    // A copy of the last frame, or of `canvasRect` of it (RGBA32, caller frees); nullptr when empty.
    SDL_Surface* Capture(std::optional<Rect> canvasRect = std::nullopt) const;
    // One pixel of what is drawn so far, top-left origin (tests).
    Rgba8 PixelAt(int x, int y) const;
    int Width() const { return surface_ ? surface_->w : 0; }
    int Height() const { return surface_ ? surface_->h : 0; }

    void SetBackground(Color background) { background_ = background; }
    Painter& painter() { return *painter_; }
    const Letterbox& letterbox() const { return letterbox_; }

private:
    Letterbox letterbox_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    Color background_{0.08f, 0.09f, 0.12f, 1.0f};
};

// The pixel rectangle of `canvasRect` on a canvas drawn with `letterbox`, clamped to it.
PixelRect CanvasRectToPixels(const Letterbox& letterbox, const Rect& canvasRect);
// The pixels of an RGBA32 surface as a picture.
core::Image ImageFromSurface(const SDL_Surface& rgba32);

}  // namespace engine
