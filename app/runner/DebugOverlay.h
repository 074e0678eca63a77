#pragma once
// The debug console drawn over the game window with Dear ImGui (its SDL2 and SDL_Renderer back ends):
// the backquote key opens and closes it; it shows the newest log lines and a command line with the
// console's history (up, down) and completion (tab), and "mediationtool" opens a panel of the ad
// placements. While it is open it takes the keyboard, and the mouse over its window. Only a run started
// with --debug has one.
#include <memory>

union SDL_Event;

namespace engine {
class WindowRenderer;
class SdlEventPump;
}  // namespace engine

namespace Tarvik::Util {
class DebugConsole;
}

namespace harnok {

class DebugOverlay {
public:
    // Hooks itself into the window's presents and the pump's events. The console is asked for at every
    // frame (by default the debug scene's tools', which come and go with that scene).
    using ConsoleSource = Tarvik::Util::DebugConsole* (*)();
    DebugOverlay(engine::WindowRenderer& window, engine::SdlEventPump& pump, ConsoleSource console = nullptr);
    ~DebugOverlay();
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    bool IsOpen() const { return open_; }
    bool IsMediationPanelOpen() const { return mediation_; }
    // True when the event is the console's (tests feed events through the pump's filter too).
    bool TakeEvent(const SDL_Event& event);

private:
    void Draw();
    struct State;
    engine::WindowRenderer& window_;
    engine::SdlEventPump& pump_;
    std::unique_ptr<State> state_;
    ConsoleSource console_;
    bool open_ = false;
    bool mediation_ = false;
};

}  // namespace harnok
