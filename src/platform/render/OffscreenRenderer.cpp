/*
 * Runs SDL's software renderer on a surface in memory and reads pictures back from it. Draw paints
 * a list and flushes, so the surface holds the finished frame; Capture copies a part of it, and
 * the PNG and image methods build on that copy. RenderImage borrows the same surface for another
 * list and then restores the frame. If set-up fails, drawing does nothing and captures come back
 * empty.
 */
#include "platform/render/OffscreenRenderer.h"

#include <SDL_image.h>

#include <cassert>
#include <cmath>
#include <cstring>

#include "core/log/Log.h"
#include "platform/render/DrawListPainting.h"

namespace engine {

PixelRect CanvasRectToPixels(const Letterbox& letterbox, const Rect& canvasRect) {
    const Vec2 tl = letterbox.CanvasToPixel({canvasRect.Left(), canvasRect.Top()});
    const Vec2 br = letterbox.CanvasToPixel({canvasRect.Right(), canvasRect.Bottom()});
    // Both corners are rounded, not the size, so neighbouring rectangles share an edge. Edges at
    // 10.4 and 20.6 become 10 and 21, a width of 11, where rounding the width of 10.2 would give
    // 10.
    const int x0 = static_cast<int>(std::lround(tl.x)), y0 = static_cast<int>(std::lround(tl.y));
    const PixelRect r{x0, y0, static_cast<int>(std::lround(br.x)) - x0,
                      static_cast<int>(std::lround(br.y)) - y0};
    return r.Intersect(letterbox.Viewport());
}

core::Image ImageFromSurface(const SDL_Surface& rgba32) {
    assert(rgba32.format->format == SDL_PIXELFORMAT_RGBA32 && "ImageFromSurface: needs an RGBA32 surface");
    core::Image image{rgba32.w, rgba32.h, std::vector<uint8_t>(static_cast<size_t>(rgba32.w) * rgba32.h * 4)};
    const size_t row = static_cast<size_t>(rgba32.w) * 4;
    // Copied row by row, since a surface's pitch may be larger than its width times four, while
    // the image has no padding.
    for (int y = 0; y < rgba32.h; ++y)
        std::memcpy(image.rgba.data() + row * static_cast<size_t>(y),
                    static_cast<const uint8_t*>(rgba32.pixels) + static_cast<size_t>(y) * rgba32.pitch, row);
    return image;
}

OffscreenRenderer::OffscreenRenderer(float pixelsPerUnit) : letterbox_(Letterbox::ForCanvas(pixelsPerUnit)) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, letterbox_.PixelWidth(), letterbox_.PixelHeight(), 32,
                                              SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // This covers a failed surface too. painter_ then stays null, which is why Draw checks
    // renderer_ first.
    if (!renderer_) {
        core::Log::Error(std::string("render: cannot make the off-screen canvas (") + SDL_GetError() + ")");
        return;
    }
    painter_ = std::make_unique<Painter>(renderer_);
}

OffscreenRenderer::~OffscreenRenderer() {
    painter_.reset();  // its textures belong to the renderer
    // The renderer draws into surface_, so it goes before the surface.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::Draw(const DrawList& list, const Camera&) {
    if (!renderer_) return;
    painter_->BeginFrame(letterbox_, background_);
    PaintDrawList(*painter_, list);
    painter_->EndFrame();
    // SDL may batch draw commands; flushing puts them into the surface's memory, where the
    // captures read.
    SDL_RenderFlush(renderer_);
}

SDL_Surface* OffscreenRenderer::Capture(std::optional<Rect> canvasRect) const {
    if (!surface_) return nullptr;
    if (renderer_) SDL_RenderFlush(renderer_);
    const PixelRect r = canvasRect ? CanvasRectToPixels(letterbox_, *canvasRect) : letterbox_.Viewport();
    if (r.IsEmpty()) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    SDL_Rect src{r.x, r.y, r.w, r.h};
    // Copies alpha as it is. Blending onto the new, transparent surface would darken see-through
    // pixels: red 255 at alpha 128 would arrive as about 128.
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface_, &src, out, nullptr);
    return out;
}

bool OffscreenRenderer::SavePng(const std::string& path, std::optional<Rect> canvasRect) {
    // The captured surface is owned here and freed on both the success and the failure path of the
    // write.
    SDL_Surface* shot = Capture(canvasRect);
    if (!shot) {
        core::Log::Error("render: nothing to save in " + path + " (empty rectangle or no canvas)");
        return false;
    }
    const bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) core::Log::Error("render: cannot write " + path + " (" + IMG_GetError() + ")");
    SDL_FreeSurface(shot);
    return ok;
}

core::Image OffscreenRenderer::CaptureImage(std::optional<Rect> canvasRect) {
    SDL_Surface* shot = Capture(canvasRect);
    if (!shot) {
        core::Log::Error("render: nothing to capture (empty rectangle or no canvas)");
        return {};
    }
    core::Image image = ImageFromSurface(*shot);
    SDL_FreeSurface(shot);
    return image;
}

Letterbox OffscreenRenderer::ScreenLetterbox() const {
    return letterbox_;
}

core::Image OffscreenRenderer::RenderImage(const DrawList& list, const Camera& camera,
                                           const Rect& canvasRect) {
    if (!renderer_ || !surface_) return {};
    // Pending commands have to land before the copy, or the kept frame would lack them.
    SDL_RenderFlush(renderer_);
    // The shown frame is kept aside and put back, so a later SavePng still writes what was drawn.
    SDL_Surface* kept = SDL_DuplicateSurface(surface_);
    if (!kept) return {};
    Draw(list, camera);
    core::Image image = CaptureImage(canvasRect);
    // The kept frame must replace the temporary picture, not blend over it. Draw has flushed by
    // now, so no late command paints over the restored pixels.
    SDL_SetSurfaceBlendMode(kept, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(kept, nullptr, surface_, nullptr);
    SDL_FreeSurface(kept);
    return image;
}

// Outside the canvas, or without one, the result is transparent black, which a caller cannot tell
// from a pixel that really has that value.
Rgba8 OffscreenRenderer::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    if (renderer_) SDL_RenderFlush(renderer_);
    const auto* row =
        static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    const uint8_t* p = row + static_cast<size_t>(x) * 4;
    // RGBA32 means the byte order R, G, B, A in memory on any machine, so the bytes can be read
    // directly.
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace engine
