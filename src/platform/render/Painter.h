#pragma once
// Draws the visual parts of one node onto an SDL renderer: shapes, sprites (SVG or pictures) and texts, with
// group alpha, image fills and clip rectangles. Every draw takes the node's rectangle in local units and the
// affine map from local units to canvas units; the painter maps the canvas into the letterboxed
// viewport itself, so rotated and scaled nodes go through the same path as plain ones.
//
// Contents
//   Frame: BeginFrame / BeginCanvas / EndFrame (cache sweeps)
//   Measuring: BeginMeasure / EndMeasure (the pixels draws would touch, drawing nothing)
//   Parts: DrawShape, DrawSprite, DrawText
//   Clipping: SetClip
#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/NodeParts.h"
#include "platform/render/FontManager.h"
#include "platform/render/ImageTextureCache.h"
#include "platform/render/SvgCache.h"

namespace engine {

struct DrawItem;

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Clears the bars with `bars` and the canvas with `background`, and clips drawing to the canvas.
    void BeginFrame(const Letterbox& letterbox, Color background, Color bars = Color::Black());
    // Like BeginFrame, on what the target already holds: nothing is cleared (a partial redraw).
    void BeginCanvas(const Letterbox& letterbox);
    void EndFrame();

    // Between these the draws touch no pixel; EndMeasure gives the bounds of the pixels they would
    // have touched, inside the clip (empty when none).
    void BeginMeasure();
    PixelRect EndMeasure();

    void DrawShape(const Shape& shape, const Rect& local, const Affine2& toCanvas, float alpha,
                   const ImageFill* fill = nullptr);
    void DrawSprite(const Sprite& sprite, const Rect& local, const Affine2& toCanvas, float alpha,
                    const ImageFill* fill = nullptr);
    void DrawText(const Text& text, const Rect& local, const Affine2& toCanvas, float alpha);

    // Rasterises the SVG sprites of `items` that are not cached yet, side by side (a new screen).
    void PrefetchSprites(const std::vector<const DrawItem*>& items);

    // Later draws stay inside `canvasRect` (canvas units, y up) and the canvas; nullptr: the canvas only.
    void SetClip(const Rect* canvasRect);

    const Letterbox& CurrentLetterbox() const { return letterbox_; }
    FontManager& Fonts() { return fonts_; }
    SvgCache& Sprites() { return svgs_; }
    ImageTextureCache& Images() { return images_; }
    size_t CachedShapes() const { return shapes_.size(); }
    // Draw calls issued since BeginFrame (benchmarks, tests).
    int DrawCount() const { return draws_; }

private:
    struct ShapeEntry {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
    };
    // A textured (or, with texture nullptr, coloured) quad over `local`, cut to the fill.
    void DrawQuad(SDL_Texture* texture, const Rect& local, const Affine2& toCanvas, const Color* colours,
                  const ImageFill* fill, bool flipX = false, bool flipY = false);
    SDL_Texture* ShapeTexture(const Shape& shape, int w, int h, float radius, float outline);
    SDL_FPoint ToPixel(const Affine2& toCanvas, float x, float y) const;
    // The pixel size a sprite over `local` is rasterised at.
    void SpritePixels(const Rect& local, const Affine2& toCanvas, int& w, int& h) const;
    // While measuring: adds the pixels of float bounds [x0, x1) x [y0, y1), widened to whole pixels and
    // one more each side (the renderer's rounding and filtering), cut to the clip.
    void Measure(float x0, float y0, float x1, float y1);

    SDL_Renderer* renderer_;
    Letterbox letterbox_;
    FontManager fonts_;
    SvgCache svgs_;
    ImageTextureCache images_;
    std::unordered_map<std::string, ShapeEntry> shapes_;
    std::string key_;
    PixelRect canvasClip_;
    PixelRect clip_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    uint64_t frame_ = 0;
    int draws_ = 0;
    bool measuring_ = false;
    PixelRect measured_;
};

}  // namespace engine
