/*
 * Opens an SDL window, picks an accelerated or software renderer for it and shows draw lists as a
 * letterboxed picture. Draw fits the canvas to the window, brings target_ up to date, either whole
 * or through DrawChanges, and copies it between the bars. DrawChanges composes on scratch_,
 * starting from bottom_ or the plain background; kept_ names the items bottom_ holds, so the two
 * must change together. ReadBack serves SavePng and CaptureImage from target_, while RenderImage
 * paints a list into capture_ and leaves the window's picture alone.
 */
#include "platform/render/WindowRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "core/log/Log.h"
#include "engine/files/Assets.h"
#include "engine/scene/DrawList.h"
#include "platform/render/DrawListPainting.h"
#include "platform/render/OffscreenRenderer.h"

namespace engine {
namespace {

// Whether OpenGL here would run on a GPU: Mesa falls back to its software rasteriser when there is no
// DRI device (or when told to), and then a GL renderer is not worth its context.
bool HasGpu() {
#ifdef __linux__
    // An empty value or one starting with "0" counts as unset and goes on to the device check; "1"
    // or "true" ends it here.
    if (const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE"); forced && *forced && *forced != '0')
        return false;
    std::error_code ec;
    // With the error code passed in, a missing /dev/dri gives an empty loop instead of an
    // exception, and the check after the loop decides.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidiactl", ec);
#else
    return true;
#endif
}

// Mesa's software OpenGL draws this canvas several times slower than SDL's own software renderer
// (measured on two cores: about 35 against 160 frames per second). HasGpu() keeps it from being made on
// machines without a GPU; this catches a GPU device whose driver still emulates.
bool IsSoftwareOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // The prefix covers "opengl" and the "opengles" variants; a renderer on another API has no GL
    // string to ask for.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time, so nothing here links to a GL library. The call needs a current GL
    // context, so this must run after the GL renderer has been created.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    const auto* name = reinterpret_cast<const char*>(getString(0x1F01));  // GL_RENDERER
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") ||
                    std::strstr(name, "SwiftShader"));
}

// Whether most of `r` (window points) lies on one of the displays, so a remembered place is reachable.
bool IsOnADisplay(const SDL_Rect& r) {
    if (r.w <= 0 || r.h <= 0) return false;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds, overlap;
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        // At least half of the width and half of the height must lie on this one display: a window
        // 400 wide passes with 200 columns showing (200 * 2 >= 400) and fails with 199. Using the
        // smaller of the two sizes lets a window larger than the display pass, since the overlap
        // can never exceed the display.
        if (SDL_IntersectRect(&r, &bounds, &overlap) && overlap.w * 2 >= std::min(r.w, bounds.w) &&
            overlap.h * 2 >= std::min(r.h, bounds.h))
            return true;
    }
    return false;
}

}  // namespace

WindowRenderer::WindowRenderer() : WindowRenderer(Options{}) {}

WindowRenderer::WindowRenderer(const Options& options) : onlyChanges_(options.onlyChanges) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // Crisp on high-DPI displays: Windows otherwise scales a blurry 96-dpi picture up.
        SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            core::Log::Error(std::string("render: no video driver, cannot open a window (") + SDL_GetError() +
                             ")");
            return;
        }
        // Tells the destructor to shut the video system down; one that was already running before
        // this constructor is left up.
        ownsVideo_ = true;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The largest portrait window of the canvas's shape that fits the desktop's usable area.
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    int w = static_cast<int>(kRenderCanvasWidth), h = static_cast<int>(kRenderCanvasHeight);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        // The smaller ratio makes both sides fit, and the 1.0 keeps the window from growing beyond
        // the canvas's own size. With 1000 usable points of height, the window is at most 920
        // tall.
        const float fit = std::min({1.0f, 0.92f * static_cast<float>(usable.h) / kRenderCanvasHeight,
                                    0.92f * static_cast<float>(usable.w) / kRenderCanvasWidth});
        w = static_cast<int>(kRenderCanvasWidth * fit);
        h = static_cast<int>(kRenderCanvasHeight * fit);
    }
    // The remembered place is taken whole or not at all: if it is out of reach or below the
    // minimum size, the centred position and fitted size computed above stay in force.
    if (options.geometry) {
        if (IsOnADisplay(*options.geometry) && options.geometry->w >= kMinWidth &&
            options.geometry->h >= kMinHeight) {
            x = options.geometry->x, y = options.geometry->y;
            w = options.geometry->w, h = options.geometry->h;
        } else {
            core::Log::Warn("render: the window's remembered place is off every display; centring it");
        }
    }
    Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.maximized) windowFlags |= SDL_WINDOW_MAXIMIZED;
    if (options.fullscreen) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), x, y, w, h, windowFlags);
    // Each early return from here on leaves renderer_ null, which is what IsOpen() reports and
    // what the drawing methods test first.
    if (!window_) {
        core::Log::Error(std::string("render: cannot open the window (") + SDL_GetError() + ")");
        return;
    }
    SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
    SetIcon();
    if (!CreateRenderer(options)) {
        core::Log::Error(std::string("render: cannot make a renderer (") + SDL_GetError() + ")");
        return;
    }
    // Made only once a renderer exists, so a non-null renderer_ means painter_ can be used; Draw
    // and RenderImage rely on that without testing it.
    painter_ = std::make_unique<Painter>(renderer_);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        // Taken from the renderer really obtained, not from the options, because CreateRenderer
        // may have fallen back. Draw uses it to decide whether copying single rectangles is
        // enough.
        isSoftware_ = std::strcmp(info.name, "software") == 0;
        core::Log::Info(std::string("render: window ") + std::to_string(w) + "x" + std::to_string(h) + ", " +
                        info.name + ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? ", vsync" : ""));
    }
}

bool WindowRenderer::CreateRenderer(const Options& options) {
    const Uint32 software = SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE;
    // An explicit SDL_RENDER_DRIVER is left alone.
    const bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    // The software option wins over everything. Otherwise a driver named in the hint skips the GPU
    // check here and the emulation check further down.
    if (options.software || (!chosen && !HasGpu())) {
        if (!options.software) core::Log::Info("render: no GPU here; drawing with SDL's software renderer");
        // The window's pixels go straight to the display: left to itself, SDL would open a test OpenGL
        // context to decide whether to show them through a GL texture instead.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, software);
        return renderer_ != nullptr;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_) {
        core::Log::Warn(std::string("render: no accelerated renderer, using software (") + SDL_GetError() +
                        ")");
        renderer_ = SDL_CreateRenderer(window_, -1, software);
    } else if (!chosen && IsSoftwareOpenGl(renderer_)) {
        core::Log::Info("render: OpenGL is emulated in software here; drawing with SDL's software renderer");
        // SDL allows one renderer per window, so the emulated one has to go before its replacement
        // is created.
        SDL_DestroyRenderer(renderer_);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, software);
    }
    return renderer_ != nullptr;
}

void WindowRenderer::SetIcon() {
    const std::filesystem::path file = Assets::Find(kIconPath);
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    // The SVG is rasterised at 64 x 64. The loader does not close the stream, so it is closed here
    // whether or not loading worked.
    SDL_Surface* icon = rw ? IMG_LoadSizedSVG_RW(rw, 64, 64) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!icon) {
        core::Log::Warn("render: the window's icon " + file.string() + " cannot be read");
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon's pixels, so the surface can be freed at once.
    SDL_FreeSurface(icon);
}

bool WindowRenderer::IsVisible() const {
    return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool WindowRenderer::IsFullscreen() const {
    // SDL's desktop flag includes the plain fullscreen bit, so a nonzero result covers both kinds
    // of full screen.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowRenderer::ToggleFullscreen() {
    if (window_) SDL_SetWindowFullscreen(window_, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Tears down in reverse order of dependence: the painter was built on the renderer, the textures
// belong to it, and the renderer draws into the window. The video system goes last, as the others
// need it.
WindowRenderer::~WindowRenderer() {
    painter_.reset();
    for (SDL_Texture* t : {target_, scratch_, bottom_, capture_})
        if (t) SDL_DestroyTexture(t);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowRenderer::DrawableSize(int& w, int& h) const {
    w = h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
}

float WindowRenderer::PixelsPerPoint() const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    if (!window_) return 1.0f;
    SDL_GetWindowSize(window_, &ww, &wh);
    DrawableSize(pw, ph);
    // Measured on the width alone: 1600 pixels across 800 points gives 2.0. A window without a
    // size or a renderer gives 1.0, which also avoids a division by zero.
    return ww > 0 && pw > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
}

// Computed anew on each call, so a resize or a move to a display of another density is picked up
// by the next Draw without an event handler.
Letterbox WindowRenderer::CurrentLetterbox() const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    DrawableSize(pw, ph);
    return Letterbox(ww, wh, pw, ph);
}

// The background is not an item, so comparing items cannot notice that it changed. It is also
// painted into bottom_, so the kept items are dropped along with the change record.
void WindowRenderer::SetBackground(Color background) {
    background_ = background;
    changes_.Reset();
    kept_.clear();
}

SDL_Texture* WindowRenderer::MakeCanvasTexture(int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

bool WindowRenderer::EnsureTarget(int w, int h) {
    // Keeping the textures while the size holds is what makes partial drawing possible: target_
    // and bottom_ carry their pixels from frame to frame.
    if (target_ && targetW_ == w && targetH_ == h) return true;
    for (SDL_Texture* t : {target_, scratch_, bottom_})
        if (t) SDL_DestroyTexture(t);
    target_ = MakeCanvasTexture(w, h);
    scratch_ = onlyChanges_ ? MakeCanvasTexture(w, h) : nullptr;
    bottom_ = onlyChanges_ ? MakeCanvasTexture(w, h) : nullptr;
    targetW_ = w;
    targetH_ = h;
    // New textures hold no defined picture, so nothing remembered about earlier frames may be
    // reused.
    changes_.Reset();
    kept_.clear();
    if (!target_ || (onlyChanges_ && (!scratch_ || !bottom_))) {
        core::Log::Error(std::string("render: cannot make the canvas texture (") + SDL_GetError() + ")");
        return false;
    }
    // Copies between the canvases and onto the window replace pixels (the canvas is opaque).
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    if (scratch_) SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_NONE);
    if (bottom_) SDL_SetTextureBlendMode(bottom_, SDL_BLENDMODE_NONE);
    return true;
}

void WindowRenderer::Draw(const DrawList& list, const Camera&) {
    if (!renderer_) return;
    const Letterbox window = CurrentLetterbox();
    const PixelRect& v = window.Viewport();
    if (v.IsEmpty() || !EnsureTarget(v.w, v.h)) return;
    // The texture holds the canvas without the bars, so painting uses a letterbox of the texture's
    // own size; the bars' offset is added only when copying to the window.
    const Letterbox canvas(v.w, v.h, v.w, v.h);
    bool changed = true;
    if (onlyChanges_) {
        changed = DrawChanges(list, canvas);
    } else {
        SDL_SetRenderTarget(renderer_, target_);
        painter_->BeginFrame(canvas, background_);
        PaintDrawList(*painter_, list);
        painter_->EndFrame();
        redrawn_ = static_cast<int64_t>(v.w) * v.h;
    }
    const SDL_Rect dst{v.x, v.y, v.w, v.h};
    // shown_ starts as an empty rectangle, so the first frame always counts as moved and gets its
    // bars painted.
    const bool moved = !SDL_RectEquals(&dst, &shown_);
    const bool overlay = wantsFrames && wantsFrames();
    // With onlyChanges_ off, changed stays true and no frame is skipped.
    if (!changed && !moved && !presentRequested_ && !overlay) {
        ++skipped_;
        return;
    }
    // Painting left a texture as the render target; the copies below must go to the window,
    // unclipped.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The software renderer draws into the window's own pixels, which keep the last frame: only the
    // changed rectangles need copying, unless the bars or an overlay drawn over it must go.
    if (onlyChanges_ && isSoftware_ && !moved && !presentRequested_ && !overlay && !overlayShown_) {
        for (const PixelRect& r : changes_.Rects()) {
            // Rectangles are relative to the canvas: with the viewport at x 240, a change at x 10
            // lands at window x 250. The sizes are equal, so nothing is scaled.
            const SDL_Rect from{r.x, r.y, r.w, r.h}, to{v.x + r.x, v.y + r.y, r.w, r.h};
            SDL_RenderCopy(renderer_, target_, &from, &to);
        }
    } else {
        // A full present clears to black first, which paints the bars. GPU renderers always come
        // this way, because SDL leaves the back buffer undefined after a present.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, target_, nullptr, &dst);
    }
    if (beforePresent) beforePresent(renderer_);
    SDL_RenderPresent(renderer_);
    overlayShown_ = overlay;
    shown_ = dst;
    presentRequested_ = false;
    ++presented_;
}

// Works in four steps: compare the list with the last frame, settle which items bottom_ can stand
// for, rebuild the changed rectangles on scratch_, then copy them to target_. What lies outside
// the rectangles in target_ is still right from earlier frames.
bool WindowRenderer::DrawChanges(const DrawList& list, const Letterbox& canvas) {
    constexpr size_t kManyChanged = 24;
    const PixelRect& v = canvas.Viewport();
    SDL_SetRenderTarget(renderer_, scratch_);
    painter_->BeginCanvas(canvas);
    changes_.Update(
        list, v,
        [this](const DrawItem& item) {
            // Runs the item through the normal painting code in measuring mode, so the bounds come
            // from the same calls that will draw it. The clip is cleared afterwards so that it
            // does not carry over to the next item.
            painter_->BeginMeasure();
            bool clipped = true;  // sets the item's clip, or none
            PaintItem(*painter_, item, clipped);
            painter_->SetClip(nullptr);
            return painter_->EndMeasure();
        },
        [this](const std::vector<const DrawItem*>& changed) {
            // A new screen: its sprites are rasterised side by side rather than one by one as drawn.
            if (changed.size() >= kManyChanged) painter_->PrefetchSprites(changed);
        });
    const auto& records = changes_.Records();
    // The kept bottom holds while its items are the first ones, unchanged.
    bool keptHolds = kept_.size() <= records.size();
    for (size_t k = 0; keptHolds && k < kept_.size(); ++k)
        keptHolds = kept_[k].first == records[k].node && kept_[k].second == records[k].signature;
    if (!keptHolds) kept_.clear();
    // Items unchanged for half a second join the kept bottom, a few at a time so it is not redrawn often.
    constexpr uint32_t kSettledFrames = 30;
    constexpr size_t kFewest = 4;
    const size_t settled = changes_.StablePrefix(kSettledFrames);
    // With 8 items kept, 11 settled ones change nothing and 12 cause a redraw. This must come
    // before the rectangles are filled, since kept_ decides there what lies underneath.
    if (settled >= kept_.size() + kFewest) KeepBottom(list, canvas, settled);
    redrawn_ = changes_.ChangedPixels();
    if (changes_.Rects().empty()) return false;

    SDL_SetRenderTarget(renderer_, scratch_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const Rgba8 bg = Rgba8::From(background_);
    // No blending: the old scratch pixels have to be replaced, not mixed with the new background.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
    for (const PixelRect& r : changes_.Rects()) {
        const SDL_Rect rect{r.x, r.y, r.w, r.h};
        if (!kept_.empty())
            SDL_RenderCopy(renderer_, bottom_, &rect, &rect);
        else
            SDL_RenderFillRect(renderer_, &rect);
    }
    // The mask is indexed by position in the list, while records have their own order, hence the
    // index field. Records below kept_.size() are already in bottom_ and would be painted twice.
    only_.assign(list.Items().size(), false);
    for (size_t k = kept_.size(); k < records.size(); ++k)
        if (changes_.Touches(records[k].bounds)) only_[records[k].index] = true;
    painter_->BeginCanvas(canvas);
    PaintDrawList(*painter_, list, &only_);
    painter_->EndFrame();

    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Items drawn whole spill outside the rectangles on scratch_. Those pixels may be wrong, but
    // they are never copied, and a rectangle is refilled before it is used again.
    for (const PixelRect& r : changes_.Rects()) {
        const SDL_Rect rect{r.x, r.y, r.w, r.h};
        SDL_RenderCopy(renderer_, scratch_, &rect, &rect);
    }
    return true;
}

// Repaints all `count` items from the background up instead of adding the new ones, and rebuilds
// kept_ to match. `count` must not exceed the number of records, which must belong to this list.
// Leaves scratch_ as the render target.
void WindowRenderer::KeepBottom(const DrawList& list, const Letterbox& canvas, size_t count) {
    const auto& records = changes_.Records();
    SDL_SetRenderTarget(renderer_, bottom_);
    painter_->BeginFrame(canvas, background_);
    only_.assign(list.Items().size(), false);
    kept_.clear();
    for (size_t k = 0; k < count; ++k) {
        only_[records[k].index] = true;
        kept_.emplace_back(records[k].node, records[k].signature);
    }
    PaintDrawList(*painter_, list, &only_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, scratch_);
}

// Reads target_, not the window, so the result has neither bars nor anything beforePresent drew.
// Without a rectangle the whole canvas is read.
SDL_Surface* WindowRenderer::ReadBack(std::optional<Rect> canvasRect, const std::string& what) {
    if (!renderer_ || !target_) {
        core::Log::Error("render: no frame drawn yet, cannot write " + what);
        return nullptr;
    }
    const Letterbox canvas(targetW_, targetH_, targetW_, targetH_);
    const PixelRect r = canvasRect ? CanvasRectToPixels(canvas, *canvasRect) : canvas.Viewport();
    if (r.IsEmpty()) {
        core::Log::Error("render: empty rectangle, nothing written to " + what);
        return nullptr;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return nullptr;
    SDL_SetRenderTarget(renderer_, target_);
    const SDL_Rect src{r.x, r.y, r.w, r.h};
    const bool read =
        SDL_RenderReadPixels(renderer_, &src, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (!read) {
        core::Log::Error("render: cannot write " + what + " (" + SDL_GetError() + ")");
        SDL_FreeSurface(shot);
        return nullptr;
    }
    return shot;
}

bool WindowRenderer::SavePng(const std::string& path, std::optional<Rect> canvasRect) {
    SDL_Surface* shot = ReadBack(canvasRect, path);
    if (!shot) return false;
    const bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) core::Log::Error("render: cannot write " + path + " (" + IMG_GetError() + ")");
    SDL_FreeSurface(shot);
    return ok;
}

core::Image WindowRenderer::CaptureImage(std::optional<Rect> canvasRect) {
    SDL_Surface* shot = ReadBack(canvasRect, "a capture");
    if (!shot) return {};
    core::Image image = ImageFromSurface(*shot);
    SDL_FreeSurface(shot);
    return image;
}

Letterbox WindowRenderer::ScreenLetterbox() const {
    return CurrentLetterbox();
}

// Paints the whole list into a texture of its own at the window's current canvas size. Since
// target_, the change record and kept_ are not touched, the next Draw can still work from its
// differences.
core::Image WindowRenderer::RenderImage(const DrawList& list, const Camera&, const Rect& canvasRect) {
    if (!renderer_) return {};
    const PixelRect v = CurrentLetterbox().Viewport();  // a copy: the letterbox is a temporary
    if (v.IsEmpty()) return {};
    int w = 0, h = 0;
    if (capture_) SDL_QueryTexture(capture_, nullptr, nullptr, &w, &h);
    // EnsureTarget does not manage this texture, so its size is asked of SDL and compared here.
    // After a failed creation it is null and the next call tries again.
    if (!capture_ || w != v.w || h != v.h) {
        if (capture_) SDL_DestroyTexture(capture_);
        capture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, v.w, v.h);
        if (!capture_) {
            core::Log::Error(std::string("render: cannot make the capture texture (") + SDL_GetError() + ")");
            return {};
        }
    }
    const Letterbox canvas(v.w, v.h, v.w, v.h);
    const PixelRect r = CanvasRectToPixels(canvas, canvasRect);
    if (r.IsEmpty()) {
        core::Log::Error("render: empty capture rectangle");
        return {};
    }
    SDL_SetRenderTarget(renderer_, capture_);
    painter_->BeginFrame(canvas, background_);
    PaintDrawList(*painter_, list);
    painter_->EndFrame();
    // Rows are packed without padding: 100 x 50 pixels take 20000 bytes, 400 per row, matching the
    // pitch passed to the read.
    core::Image image{r.w, r.h, std::vector<uint8_t>(static_cast<size_t>(r.w) * r.h * 4)};
    const SDL_Rect src{r.x, r.y, r.w, r.h};
    const bool read =
        SDL_RenderReadPixels(renderer_, &src, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), r.w * 4) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (!read) {
        core::Log::Error(std::string("render: cannot read the capture (") + SDL_GetError() + ")");
        return {};
    }
    return image;
}

}  // namespace engine
