#pragma once
// Turns SDL's events into the engine's: mouse and fingers into pointer events (screen pixels, origin
// bottom-left), the wheel, Escape and Android's back key as the back key, the hotkeys (1-5, Space, M;
// held keys' repeats dropped; F11 and Alt+Enter toggle full screen here), and focus, minimise (or hide)
// and background changes as application events (the installed audio back end pauses with them). Mouse
// events SDL synthesises from touches are skipped, the finger events carry them.
#include <cstdint>
#include <functional>
#include <vector>

union SDL_Event;

namespace engine {

class Engine;
class WindowRenderer;

class SdlEventPump {
public:
    SdlEventPump(Engine& engine, WindowRenderer& window) : engine_(engine), window_(window) {}

    // Drains SDL's queue; false once the window was closed (the program then shuts the engine down).
    bool Pump();
    // Handles one event (tests feed synthetic ones); false for a quit request.
    bool Handle(const SDL_Event& event);
    // Sees every event first; true keeps it from the game (an open debug console takes the keys).
    std::function<bool(const SDL_Event&)> filter;

private:
    int FingerId(int64_t finger);
    void SetPaused(bool paused);

    Engine& engine_;
    WindowRenderer& window_;
    std::vector<int64_t> fingers_;  // slot i is pointer id i + 1 (0 is the mouse)
    bool mouseDown_ = false;
    bool paused_ = false;
};

}  // namespace engine
