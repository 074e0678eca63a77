#pragma once
// The game's window: resizable, portrait, high-DPI aware, vsync on, with the game's title and icon. The
// canvas is drawn into a texture at the letterboxed size in drawable pixels and copied into the window
// between bars, so the last frame can be read back for picture captures. Needs a video driver; without
// one, IsOpen() is false.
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

#include "engine/RenderBackend.h"
#include "engine/render/Letterbox.h"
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
    void SetBackground(Color background) { background_ = background; }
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

private:
    bool CreateRenderer(const Options& options);
    void SetIcon();
    bool EnsureTarget(int w, int h);
    // The last frame, or `canvasRect` of it, read back (RGBA32, caller frees); nullptr with a log line
    // naming `what` when it cannot.
    SDL_Surface* ReadBack(std::optional<Rect> canvasRect, const std::string& what);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* target_ = nullptr;
    SDL_Texture* capture_ = nullptr;  // RenderImage's own target, the canvas's size
    int targetW_ = 0, targetH_ = 0;
    std::unique_ptr<Painter> painter_;
    bool ownsVideo_ = false;
    uint64_t presented_ = 0, skipped_ = 0;
    Color background_{0.08f, 0.09f, 0.12f, 1.0f};
};

}  // namespace engine
