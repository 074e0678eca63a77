/*
 * Stores the window's rectangle and two state flags as integers in the default preferences;
 * RunGame loads them before creating the window and saves them after its frame loop.
 */
#include "runner/WindowPlace.h"

#include "engine/files/Preferences.h"

namespace harnok {
namespace {

constexpr const char* kX = "Window.X";
constexpr const char* kY = "Window.Y";
constexpr const char* kW = "Window.Width";
constexpr const char* kH = "Window.Height";
constexpr const char* kMaximized = "Window.Maximized";
constexpr const char* kFullscreen = "Window.Fullscreen";

}  // namespace

void LoadWindowPlace(engine::WindowRenderer::Options& options) {
    const engine::Preferences& prefs = engine::Preferences::Default();
    // All four or none: a partly stored rectangle is ignored.
    if (prefs.HasKey(kW) && prefs.HasKey(kH) && prefs.HasKey(kX) && prefs.HasKey(kY))
        options.geometry = SDL_Rect{prefs.GetInt(kX), prefs.GetInt(kY), prefs.GetInt(kW), prefs.GetInt(kH)};
    options.maximized = prefs.GetInt(kMaximized) != 0;
    options.fullscreen = prefs.GetInt(kFullscreen) != 0;
}

void SaveWindowPlace(const engine::WindowRenderer& window) {
    SDL_Window* w = window.window();
    if (!w) return;
    engine::Preferences& prefs = engine::Preferences::Default();
    const Uint32 flags = SDL_GetWindowFlags(w);
    const bool maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    // This SDL constant has two bits and includes the plain full-screen one, so either kind of
    // full screen counts.
    const bool fullscreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // A minimised or hidden window keeps the stored rectangle too, while the two flags below are
    // written in every case.
    if (!maximized && !fullscreen && (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0) {
        SDL_Rect r;
        SDL_GetWindowPosition(w, &r.x, &r.y);
        SDL_GetWindowSize(w, &r.w, &r.h);
        prefs.SetInt(kX, r.x);
        prefs.SetInt(kY, r.y);
        prefs.SetInt(kW, r.w);
        prefs.SetInt(kH, r.h);
    }
    prefs.SetInt(kMaximized, maximized ? 1 : 0);
    prefs.SetInt(kFullscreen, fullscreen ? 1 : 0);
}

}  // namespace harnok
