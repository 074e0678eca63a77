/*
 * Maps a node's shapes, sprites and texts from local units to pixels and draws them through SDL.
 * The three part methods work out a pixel size, fetch a cached texture (a plain rectangle needs
 * none) and end in DrawQuad, which cuts the quad to its fill and picks a blit or triangles.
 * BeginFrame or BeginCanvas has to come first, because sizes, positions and clipping rest on the
 * letterbox stored there. EndFrame advances the frame count by which unused textures age. While
 * measuring, the same path runs, but DrawQuad records bounds instead of drawing.
 */
#include "platform/render/Painter.h"

#include "platform/render/TextureSweep.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RtlText.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Caps each side of a rasterised shape. A larger shape still covers its full rectangle, because
// DrawQuad stretches the capped texture over it.
constexpr int kMaxTexturePixels = 4096;

// `alpha` multiplies the colour's own alpha. DrawQuad passes 1 because the part methods have
// already folded the group alpha into the corner colours.
SDL_Color ToSdl(const Color& c, float alpha) {
    const Rgba8 q = Rgba8::From(c.WithAlpha(c.a * alpha));
    return {q.r, q.g, q.b, q.a};
}

// A point of the unit square (u right, v down) on its border, `turn` of a full turn clockwise from the
// top centre.
SDL_FPoint BorderPoint(float turn) {
    const float angle = turn * 2.0f * kPi;
    const float dx = std::sin(angle), dy = -std::cos(angle);
    // Stretches the direction until its longer component is 0.5, which lands on the border of the
    // square. For turn 0.125 both components are about 0.707, so t is about 0.707 and the point is
    // (1, 0), the top-right corner.
    const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer)
    : renderer_(renderer),
      letterbox_(Letterbox::ForCanvas()),
      fonts_(renderer),
      svgs_(renderer),
      images_(renderer) {
    // Enough for the largest radial fan: the centre, the top point, four corners and the end point
    // make 7 vertices and 5 triangles, so 15 indices. DrawQuad reuses both buffers without growing
    // them.
    vertices_.reserve(16);
    indices_.reserve(24);
}

// The renderer has to outlive the painter, since destroying an SDL renderer also frees its
// textures. Entries whose texture could not be created hold null.
Painter::~Painter() {
    for (auto& [key, e] : shapes_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

void Painter::BeginFrame(const Letterbox& letterbox, Color background, Color bars) {
    letterbox_ = letterbox;
    draws_ = 0;
    // A clip left on the renderer would cut the canvas fill below.
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Rgba8 b = Rgba8::From(bars);
    // With blending off, the background replaces the bar colour inside the viewport, its alpha
    // included, instead of mixing with it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, b.r, b.g, b.b, 255);
    SDL_RenderClear(renderer_);
    const PixelRect& v = letterbox_.Viewport();
    const SDL_Rect canvas{v.x, v.y, v.w, v.h};
    const Rgba8 bg = Rgba8::From(background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderFillRect(renderer_, &canvas);
    // Quads without a texture take their blending from the renderer, so translucent shapes depend
    // on this being switched back on.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Has to be set before SetClip, which starts from it.
    canvasClip_ = v;
    SetClip(nullptr);
}

void Painter::BeginCanvas(const Letterbox& letterbox) {
    letterbox_ = letterbox;
    draws_ = 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    canvasClip_ = letterbox_.Viewport();
    SetClip(nullptr);
}

// Measuring replaces the drawing alone: the part methods still look up and create textures, so a
// measured part also counts as used in this frame.
void Painter::BeginMeasure() {
    measuring_ = true;
    measured_ = {};
}

PixelRect Painter::EndMeasure() {
    measuring_ = false;
    return measured_;
}

void Painter::Measure(float x0, float y0, float x1, float y1) {
    // Floor and ceil widen to whole pixels, then one more is added on each side: an extent from
    // 10.2 to 20.5 becomes 9 to 22. The min and max let the corners come in either order.
    const int l = static_cast<int>(std::floor(std::min(x0, x1))) - 1;
    const int t = static_cast<int>(std::floor(std::min(y0, y1))) - 1;
    const int r = static_cast<int>(std::ceil(std::max(x0, x1))) + 1;
    const int b = static_cast<int>(std::ceil(std::max(y0, y1))) + 1;
    const PixelRect hit = PixelRect{l, t, r - l, b - t}.Intersect(clip_);
    if (hit.IsEmpty()) return;
    // The first hit is taken as it is. Joining it with the empty starting rectangle would stretch
    // the bounds to the origin.
    if (measured_.IsEmpty()) {
        measured_ = hit;
        return;
    }
    // The union is built from the outer edges, and the size is derived from them at the end.
    const int ml = std::min(measured_.x, hit.x), mt = std::min(measured_.y, hit.y);
    const int mr = std::max(measured_.x + measured_.w, hit.x + hit.w);
    const int mb = std::max(measured_.y + measured_.h, hit.y + hit.h);
    measured_ = {ml, mt, mr - ml, mb - mt};
}

void Painter::EndFrame() {
    fonts_.EndFrame();
    svgs_.EndFrame();
    images_.EndFrame();
    // The counter moves on before the sweep, so a shape drawn in the frame just finished has an
    // age of 1. With a sweep every 60 frames and a limit of 180, a shape last used in frame 10
    // survives the sweep at 180 (age 170) and goes at 240 (age 230).
    ++frame_;
    SweepUnusedTextures(shapes_, frame_);
    // Leaves the renderer unclipped, so that whatever is drawn after the frame is not cut to the
    // last node's clip.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

SDL_FPoint Painter::ToPixel(const Affine2& toCanvas, float x, float y) const {
    const Vec2 p = letterbox_.CanvasToPixel(toCanvas.Apply({x, y}));
    return {p.x, p.y};
}

void Painter::SetClip(const Rect* canvasRect) {
    // Starting from the canvas each time means that clips do not nest: a call replaces the
    // previous clip. A caller that wants nested clips has to pass their intersection.
    clip_ = canvasClip_;
    if (canvasRect) {
        const Vec2 tl = letterbox_.CanvasToPixel({canvasRect->Left(), canvasRect->Top()});
        const Vec2 br = letterbox_.CanvasToPixel({canvasRect->Right(), canvasRect->Bottom()});
        // The edges are rounded and the size is taken as their difference, so two rectangles that
        // share an edge also share it in pixels. From 10.4 to 20.6 gives 10 to 21, a width of 11,
        // where rounding the width 10.2 on its own would give 10.
        const int x0 = static_cast<int>(std::lround(tl.x)), y0 = static_cast<int>(std::lround(tl.y));
        const PixelRect r{x0, y0, static_cast<int>(std::lround(br.x)) - x0,
                          static_cast<int>(std::lround(br.y)) - y0};
        clip_ = clip_.Intersect(r);
    }
    const SDL_Rect r{clip_.x, clip_.y, clip_.w, clip_.h};
    SDL_RenderSetClipRect(renderer_, &r);
}

// `colours` points to four corner colours: top-left, top-right, bottom-right, bottom-left. The
// method first finds the visible part in unit coordinates, then maps it to pixels, so fills and
// flips work the same under any transform.
void Painter::DrawQuad(SDL_Texture* texture, const Rect& local, const Affine2& toCanvas, const Color* colours,
                       const ImageFill* fill, bool flipX, bool flipY) {
    if (clip_.IsEmpty()) return;
    // The visible part of the unit square (u right, v down from the top-left corner) as a fan.
    SDL_FPoint uv[8];
    int count = 0;
    bool fan = false;  // uv is a fan around the centre rather than the four corners
    // No fill counts as a full one, and a fill of zero or less draws nothing.
    const float amount = fill ? std::clamp(fill->amount, 0.0f, 1.0f) : 1.0f;
    if (amount <= 0.0f) return;
    if (!fill || amount >= 1.0f || fill->method != FillMethod::Radial) {
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        if (fill && amount < 1.0f) {
            // An amount of 0.25 keeps u from 0 to 0.25, or from 0.75 to 1 when reversed. A
            // vertical fill of 0.25 keeps v from 0.75 to 1, the bottom quarter, because v grows
            // downwards.
            if (fill->method == FillMethod::Horizontal) {
                (fill->reverse ? u0 : u1) = fill->reverse ? 1.0f - amount : amount;
            } else {
                // Vertical fills grow from the bottom, reversed ones from the top.
                (fill->reverse ? v1 : v0) = fill->reverse ? amount : 1.0f - amount;
            }
        }
        uv[0] = {u0, v0}, uv[1] = {u1, v0}, uv[2] = {u1, v1}, uv[3] = {u0, v1};
        count = 4;
    } else {
        // Radial: a fan from the centre, clockwise from the top (counter-clockwise when reversed),
        // through every corner the sweep passes.
        fan = true;
        // For an amount of 0.5 the points are the centre, the top (0.5, 0), the two right-hand
        // corners and the end (0.5, 1): three triangles covering the right half. A corner exactly
        // at the amount is left out of the loop, because the end point falls on it.
        uv[count++] = {0.5f, 0.5f};
        uv[count++] = BorderPoint(0.0f);
        for (float corner : {0.125f, 0.375f, 0.625f, 0.875f})
            if (corner < amount) uv[count++] = BorderPoint(corner);
        uv[count++] = BorderPoint(amount);
        // Mirroring u about the middle turns the clockwise sweep into a counter-clockwise one. The
        // centre stays where it is, so the loop starts at 1.
        if (fill->reverse)
            for (int i = 1; i < count; ++i) uv[i].x = 1.0f - uv[i].x;
    }
    // The blit can take one tint for the whole quad, so corners that differ need the triangles. So
    // do rotation, shear and mirroring, since the target rectangle needs upright sides and
    // positive sizes.
    const bool uniform = colours[0] == colours[1] && colours[0] == colours[2] && colours[0] == colours[3];
    if (!fan && uniform && toCanvas.b == 0.0f && toCanvas.c == 0.0f && toCanvas.a > 0.0f &&
        toCanvas.d > 0.0f) {
        // Axis-aligned with one colour: the renderer's blit is far quicker than its triangles (in
        // software, several times over) and gives the same pixels.
        const SDL_FPoint p0 =
            ToPixel(toCanvas, local.Left() + uv[0].x * local.w, local.Top() - uv[0].y * local.h);
        // uv[0] and uv[2] are the top-left and bottom-right corners of the visible part. Local y
        // grows upwards and v downwards, so v is taken away from Top().
        const SDL_FPoint p1 =
            ToPixel(toCanvas, local.Left() + uv[2].x * local.w, local.Top() - uv[2].y * local.h);
        const SDL_FRect dst{p0.x, p0.y, p1.x - p0.x, p1.y - p0.y};
        if (measuring_) {
            Measure(p0.x, p0.y, p1.x, p1.y);
            return;
        }
        const SDL_Color c = ToSdl(colours[0], 1.0f);
        if (!texture) {
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &dst);
        } else {
            int tw = 0, th = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            float u0 = uv[0].x, u1 = uv[2].x, v0 = uv[0].y, v1 = uv[2].y;
            // A flip moves the source region to the other side, while the target stays where the
            // fill put it. With a 100-pixel texture, flipX and a horizontal fill of 0.25, u runs
            // from 1 to 0.75, so the source is 25 pixels wide from 75, and the flip flag then
            // mirrors it.
            if (flipX) u0 = 1.0f - u0, u1 = 1.0f - u1;
            if (flipY) v0 = 1.0f - v0, v1 = 1.0f - v1;
            const float ftw = static_cast<float>(tw), fth = static_cast<float>(th);
            const SDL_Rect src{static_cast<int>(std::lround(std::min(u0, u1) * ftw)),
                               static_cast<int>(std::lround(std::min(v0, v1) * fth)),
                               static_cast<int>(std::lround(std::abs(u1 - u0) * ftw)),
                               static_cast<int>(std::lround(std::abs(v1 - v0) * fth))};
            // A very thin fill can round to no source pixels: 0.004 of a 100-pixel texture is 0.4,
            // which becomes 0.
            if (src.w <= 0 || src.h <= 0) return;
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
            if (flip)
                SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0.0, nullptr,
                                  static_cast<SDL_RendererFlip>(flip));
            else
                SDL_RenderCopyF(renderer_, texture, &src, &dst);
            // The modulation stays on the texture, and the caches hand the same texture to later
            // draws, so it is put back to neutral.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        }
        ++draws_;
        return;
    }
    vertices_.clear();
    indices_.clear();
    for (int i = 0; i < count; ++i) {
        const float x = local.Left() + uv[i].x * local.w;
        const float y = local.Top() - uv[i].y * local.h;
        SDL_Vertex v;
        v.position = ToPixel(toCanvas, x, y);
        // Colours are given per corner of the full rectangle (top-left, top-right, bottom-right,
        // bottom-left) so gradients interpolate; a fan vertex takes the blend at its place.
        const float u = uv[i].x, w = uv[i].y;
        // Bilinear blend of the corners in the order top-left, top-right, bottom-right,
        // bottom-left. At the centre of a fan each corner weighs a quarter.
        auto mix = [&](float c0, float c1, float c2, float c3) {
            return (c0 * (1 - u) + c1 * u) * (1 - w) + (c3 * (1 - u) + c2 * u) * w;
        };
        const Color c{mix(colours[0].r, colours[1].r, colours[2].r, colours[3].r),
                      mix(colours[0].g, colours[1].g, colours[2].g, colours[3].g),
                      mix(colours[0].b, colours[1].b, colours[2].b, colours[3].b),
                      mix(colours[0].a, colours[1].a, colours[2].a, colours[3].a)};
        v.color = ToSdl(c, 1.0f);
        // Only the texture coordinates are flipped, not the positions, so the picture mirrors in
        // place and the fill keeps its side.
        v.tex_coord = {flipX ? 1.0f - u : u, flipY ? 1.0f - w : w};
        vertices_.push_back(v);
    }
    if (measuring_) {
        for (const SDL_Vertex& v : vertices_) Measure(v.position.x, v.position.y, v.position.x, v.position.y);
        return;
    }
    if (!fan) {
        indices_ = {0, 1, 2, 0, 2, 3};
    } else {
        // Joins the centre with each neighbouring pair of border points. Five points give 0-1-2,
        // 0-2-3 and 0-3-4.
        for (int i = 1; i + 1 < count; ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++draws_;
}

// The group alpha is not part of the key: it is applied as a tint when drawing, so a fading shape
// keeps using one texture. A changing size or colour makes a new entry.
SDL_Texture* Painter::ShapeTexture(const Shape& shape, int w, int h, float radius, float outline) {
    // The key is the raw bytes of everything that changes the pixels: quick to build and exact.
    const Color to = shape.gradient ? shape.gradient->to : shape.fill;
    // The gradient slot is 0 for none and 1 plus the direction otherwise, so a flat fill cannot
    // match a gradient whose direction has the value 0. A new shape property that changes the
    // pixels has to be added here, or shapes that differ in it would share a texture.
    const float values[] = {static_cast<float>(shape.kind),
                            static_cast<float>(w),
                            static_cast<float>(h),
                            radius,
                            outline,
                            shape.fill.r,
                            shape.fill.g,
                            shape.fill.b,
                            shape.fill.a,
                            shape.gradient ? 1.0f + static_cast<float>(shape.gradient->direction) : 0.0f,
                            to.r,
                            to.g,
                            to.b,
                            to.a,
                            shape.outline.r,
                            shape.outline.g,
                            shape.outline.b,
                            shape.outline.a};
    // The length is given because the bytes can contain zeros, which would end a C string early.
    key_.assign(reinterpret_cast<const char*>(values), sizeof values);
    if (auto it = shapes_.find(key_); it != shapes_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    const ShapeBitmap bmp = RasterizeShape(shape, w, h, radius, outline);
    ShapeEntry entry;
    entry.lastUsed = frame_;
    entry.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bmp.w, bmp.h);
    if (entry.texture) {
        SDL_UpdateTexture(entry.texture, nullptr, bmp.rgba.data(), bmp.w * 4);
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    // A failed texture is stored as null too, so the shape is not rasterised again on each draw.
    // Lookups refresh the entry, so it lasts as long as the shape keeps being drawn.
    shapes_.emplace(key_, entry);
    return entry.texture;
}

void Painter::DrawShape(const Shape& shape, const Rect& local, const Affine2& toCanvas, float alpha,
                        const ImageFill* fill) {
    if (local.IsEmpty() || alpha <= 0.0f) return;
    const float ppu = letterbox_.PixelsPerUnit();
    const float kx = toCanvas.ScaleX() * ppu, ky = toCanvas.ScaleY() * ppu;
    const bool hasOutline = shape.outlineWidth > 0.0f && shape.outline.a > 0.0f;
    if (shape.kind == ShapeKind::Rect && !hasOutline && !shape.gradient) {
        // A plain rectangle needs no texture; it is a filled rectangle or two coloured triangles.
        const Color c = shape.fill.WithAlpha(shape.fill.a * alpha);
        const Color corners[4] = {c, c, c, c};
        DrawQuad(nullptr, local, toCanvas, corners, fill);
        return;
    }
    const int w = std::clamp(static_cast<int>(std::lround(local.w * kx)), 1, kMaxTexturePixels);
    const int h = std::clamp(static_cast<int>(std::lround(local.h * ky)), 1, kMaxTexturePixels);
    // Radius and outline take the smaller scale when the axes differ: with kx 2 and ky 1, a radius
    // of 8 becomes 8 pixels, not 16.
    const float k = std::min(kx, ky);
    SDL_Texture* tex =
        ShapeTexture(shape, w, h, shape.kind == ShapeKind::RoundedRect ? shape.cornerRadius * k : 0.0f,
                     hasOutline ? shape.outlineWidth * k : 0.0f);
    if (!tex) return;
    // The texture already holds the shape's colours, so a white tint leaves them alone and adds
    // just the group alpha.
    const Color c = Color::White().WithAlpha(alpha);
    const Color corners[4] = {c, c, c, c};
    DrawQuad(tex, local, toCanvas, corners, fill);
}

void Painter::SpritePixels(const Rect& local, const Affine2& toCanvas, int& w, int& h) const {
    const float ppu = letterbox_.PixelsPerUnit();
    // The small deduction keeps float noise from adding a pixel: 64.003 gives 64 rather than 65.
    // PrefetchSprites and DrawSprite share this method so that their cache keys agree.
    w = static_cast<int>(std::ceil(local.w * toCanvas.ScaleX() * ppu - 0.01f));
    h = static_cast<int>(std::ceil(local.h * toCanvas.ScaleY() * ppu - 0.01f));
}

// Needs the letterbox of the coming frame, since the sizes depend on it. If the scale changes
// afterwards, DrawSprite may ask for another size and rasterise it then.
void Painter::PrefetchSprites(const std::vector<const DrawItem*>& items) {
    std::vector<SvgCache::Request> requests;
    for (const DrawItem* item : items) {
        const Node& n = *item->node;
        if (!n.sprite || n.sprite->image || n.sprite->path.empty()) continue;
        SvgCache::Request r{n.sprite->path, 0, 0};
        SpritePixels(n.LocalRect(), item->toCanvas, r.w, r.h);
        requests.push_back(std::move(r));
    }
    svgs_.Prefetch(requests);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& local, const Affine2& toCanvas, float alpha,
                         const ImageFill* fill) {
    if (local.IsEmpty() || alpha <= 0.0f || sprite.color.a <= 0.0f) return;
    int w = 0, h = 0;
    SpritePixels(local, toCanvas, w, h);
    // A picture takes precedence over a path. The pixel size matters to the SVG cache alone; a
    // picture is scaled when drawn.
    SDL_Texture* tex = sprite.image ? images_.Get(sprite.image, sprite.mask) : svgs_.Get(sprite.path, w, h);
    if (!tex) return;
    const Color c = sprite.color.WithAlpha(sprite.color.a * alpha);
    const Color corners[4] = {c, c, c, c};
    DrawQuad(tex, local, toCanvas, corners, fill, sprite.flipX, sprite.flipY);
}

void Painter::DrawText(const Text& text, const Rect& local, const Affine2& toCanvas, float alpha) {
    if (text.value.empty() || alpha <= 0.0f) return;
    const float ppu = letterbox_.PixelsPerUnit();
    const float kx = toCanvas.ScaleX() * ppu, ky = toCanvas.ScaleY() * ppu;
    if (kx <= 0.0f || ky <= 0.0f) return;
    // The font size follows the vertical scale. The run's width is later divided by kx, so uneven
    // scaling moves and wraps the text but does not stretch its glyphs.
    const int pixelSize = static_cast<int>(std::lround(text.size * ky));
    if (pixelSize < 1) return;
    const int wrap = text.wrap && local.w > 0 ? static_cast<int>(local.w * kx) : 0;
    // A right-to-left paragraph starts at its box's right edge where a left-to-right one starts at its
    // left. Single labels keep the place the layout gave them (the layout itself is not mirrored).
    const HAlign align = text.wrap && text.align == HAlign::Left && RtlText::HasRightToLeft(text.value)
                             ? HAlign::Right
                             : text.align;
    const GlyphRun* run = fonts_.Run(text.font, text.value, pixelSize, wrap, align, 0);
    if (!run) return;
    // The run's size in local units, placed in the box by the alignment.
    const float rw = static_cast<float>(run->w) / kx, rh = static_cast<float>(run->h) / ky;
    // Centring splits the spare width: a run 80 wide in a box 200 wide starts 60 from the left. A
    // run wider than the box overhangs both sides equally.
    float left = align == HAlign::Left    ? local.Left()
                 : align == HAlign::Right ? local.Right() - rw
                                          : local.Left() + (local.w - rw) / 2;
    // `top` is the run's upper edge with y growing upwards, so a bottom-aligned run has its top at
    // the box's bottom plus its height.
    float top = text.valign == VAlign::Top      ? local.Top()
                : text.valign == VAlign::Bottom ? local.Bottom() + rh
                                                : local.Top() - (local.h - rh) / 2;
    if (toCanvas.b == 0.0f && toCanvas.c == 0.0f && toCanvas.a > 0.0f && toCanvas.d > 0.0f) {
        // Whole pixels keep glyphs crisp when nothing rotates them.
        const SDL_FPoint p = ToPixel(toCanvas, left, top);
        // Moves by the missing fraction of a pixel, converted to local units: at 10.3 with kx 2
        // the shift is -0.15. The y shift has the opposite sign because pixel y grows downwards.
        left += (std::round(p.x) - p.x) / kx;
        top -= (std::round(p.y) - p.y) / ky;
    }
    auto draw = [&](const GlyphRun& r, float x, float y, const Color& colour) {
        const Color c = colour.WithAlpha(colour.a * alpha);
        const Color corners[4] = {c, c, c, c};
        const float w = static_cast<float>(r.w) / kx, h = static_cast<float>(r.h) / ky;
        DrawQuad(r.texture, Rect{x, y - h, w, h}, toCanvas, corners, nullptr);
    };
    // Shadow, outline and text are drawn in this order so that each one covers the one before.
    if (text.shadow && text.shadow->color.a > 0.0f)
        draw(*run, left + text.shadow->offset.x, top + text.shadow->offset.y, text.shadow->color);
    if (text.outline && text.outline->width > 0.0f && text.outline->color.a > 0.0f) {
        const int outline = std::max(1, static_cast<int>(std::lround(text.outline->width * ky)));
        if (const GlyphRun* o = fonts_.Run(text.font, text.value, pixelSize, wrap, align, outline)) {
            // The outlined run starts `outline` pixels further left and higher, so that its border
            // surrounds the plain glyphs drawn on top of it.
            draw(*o, left - static_cast<float>(outline) / kx, top + static_cast<float>(outline) / ky,
                 text.outline->color);
        }
        // The outline pass may have evicted nothing, but re-look the run up in case the map rehashed.
        run = fonts_.Run(text.font, text.value, pixelSize, wrap, align, 0);
        if (!run) return;
    }
    draw(*run, left, top, text.color);
}

}  // namespace engine
