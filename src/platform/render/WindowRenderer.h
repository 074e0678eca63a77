#pragma once
// The game's window: resizable, portrait, high-DPI aware, vsync on, with the game's title and icon. The
// canvas is drawn into a texture at the letterboxed size in drawable pixels and copied into the window
// between bars, so the last frame can be read back for picture captures. Needs a video driver; without
// one, IsOpen() is false.
//
// Only what changed is drawn (ChangedRegions): each frame's changed rectangles are drawn again, with
// the unchanging bottom of the picture kept as a texture, and a frame with nothing changed is neither
// drawn nor shown. Every frame is the same, pixel for pixel, as the whole canvas drawn again: the items
// that touch a changed rectangle are drawn whole onto a scratch canvas (a cut-off scaled copy would
// round differently) and only the rectangles are copied from it.
//
// Without a GPU (no DRI device, or LIBGL_ALWAYS_SOFTWARE) the window draws with SDL's own software
// renderer from the start: Mesa's emulated OpenGL is several times slower here, and a context made only
// to be thrown away leaves Mesa's worker threads busy for the rest of the run.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/RenderBackend.h"
#include "engine/render/Letterbox.h"
#include "platform/render/ChangedRegions.h"
#include "platform/render/Painter.h"

namespace engine {

class WindowRenderer final : public RenderBackend {
public:
    static constexpr int kMinWidth = 150, kMinHeight = 227;
    static constexpr const char* kIconPath = "Sprites/UI/AppIcon.svg";
    struct Options {
        std::string title = "Harnok";
        bool vsync = true;
        bool software = false;  // force SDL's software renderer
        // Where the window was last time (window points); unset or off every display: centred.
        std::optional<SDL_Rect> geometry;
        bool maximized = false;
        bool fullscreen = false;  // the desktop's full screen
        bool onlyChanges = true;  // false: the whole canvas is drawn and shown on every frame
    };
    WindowRenderer();
    explicit WindowRenderer(const Options& options);
    ~WindowRenderer() override;
    WindowRenderer(const WindowRenderer&) = delete;
    WindowRenderer& operator=(const WindowRenderer&) = delete;

    bool IsOpen() const { return renderer_ != nullptr; }

    void Draw(const DrawList& list, const Camera& camera) override;
    bool SavePng(const std::string& path, std::optional<Rect> canvasRect = std::nullopt) override;
    core::Image CaptureImage(std::optional<Rect> canvasRect = std::nullopt) override;
    Letterbox ScreenLetterbox() const override;
    core::Image RenderImage(const DrawList& list, const Camera& camera, const Rect& canvasRect) override;

    // The window's current fit of the canvas (window points and drawable pixels).
    Letterbox CurrentLetterbox() const;
    // Drawable size in pixels (for the camera) and the ratio of pixels to window points.
    void DrawableSize(int& w, int& h) const;
    float PixelsPerPoint() const;
    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // Draws over the finished frame in window pixels, right before it is shown (the debug console).
    std::function<void(SDL_Renderer*)> beforePresent;
    void SetBackground(Color background);
    // Minimised or hidden: nothing drawn would be seen.
    bool IsVisible() const;
    bool IsFullscreen() const;
    void ToggleFullscreen();  // the desktop's full screen and back

    // Whether beforePresent's owner needs a present on every frame, even one where the canvas is as it
    // was (an open console); unset: no.
    std::function<bool()> wantsFrames;

    // Frames shown, and frames whose picture was the one already shown (not drawn nor shown again).
    uint64_t FramesPresented() const { return presented_; }
    uint64_t FramesSkipped() const { return skipped_; }
    // Canvas pixels drawn again in the last frame.
    int64_t PixelsRedrawn() const { return redrawn_; }
    // The next frame is shown even when nothing changed (the window was exposed).
    void RequestPresent() { presentRequested_ = true; }

private:
    bool CreateRenderer(const Options& options);
    void SetIcon();
    bool EnsureTarget(int w, int h);
    SDL_Texture* MakeCanvasTexture(int w, int h);
    // Draws the changed rectangles into the canvas texture; false when nothing changed.
    bool DrawChanges(const DrawList& list, const Letterbox& canvas);
    // Draws the first `count` records into the kept bottom of the picture.
    void KeepBottom(const DrawList& list, const Letterbox& canvas, size_t count);
    // The last frame, or `canvasRect` of it, read back (RGBA32, caller frees); nullptr with a log line
    // naming `what` when it cannot.
    SDL_Surface* ReadBack(std::optional<Rect> canvasRect, const std::string& what);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;   // the canvas as last shown
    SDL_Texture* scratch_ = nullptr;  // where a partial frame's items are drawn whole
    SDL_Texture* bottom_ = nullptr;   // the unchanging bottom of the picture
    SDL_Texture* capture_ = nullptr;  // RenderImage's own target, the canvas's size
    int targetW_ = 0, targetH_ = 0;
    bool onlyChanges_ = true;
    ChangedRegions changes_;
    std::vector<std::pair<const void*, uint64_t>> kept_;  // the items drawn into bottom_
    std::vector<bool> only_;
    SDL_Rect shown_{0, 0, 0, 0};  // where the canvas was last shown in the window
    bool presentRequested_ = true;
    bool isSoftware_ = false;
    bool overlayShown_ = false;  // the last frame shown had an overlay drawn over it
    int64_t redrawn_ = 0;
    std::unique_ptr<Painter> painter_;
    bool ownsVideo_ = false;
    uint64_t presented_ = 0, skipped_ = 0;
    Color background_{0.08f, 0.09f, 0.12f, 1.0f};
};

}  // namespace engine
