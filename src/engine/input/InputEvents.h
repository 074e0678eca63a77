#pragma once
// Input as the platform layer posts it (Engine::Post...) and as the game receives it.
//
// Screen points are window pixels with the origin at the bottom-left corner and y up (the convention
// the game's camera conversions use). An SDL pump converts its top-left, y-down mouse and finger
// positions with Camera::WindowToScreen before posting. Canvas and world points: see Camera.h.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Geometry.h"

namespace engine {

enum class PointerPhase : uint8_t { Down, Move, Up, Cancel };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int pointerId = 0;  // 0 for the mouse; finger ids for touches
    Vec2 screen;        // screen pixels, origin bottom-left, y up
};

struct WheelEvent {
    Vec2 screen;        // pointer position
    float notches = 0;  // positive scrolls the content up (towards its top)
};

// Back is Escape on the desktop and the back button on Android; the others are the desktop's hotkeys.
enum class Key : uint8_t { Back, Digit1, Digit2, Digit3, Digit4, Digit5, Space, M, Other };

struct KeyEvent {
    Key key = Key::Back;
    bool down = true;
};

enum class AppEventKind : uint8_t { FocusGained, FocusLost, Paused, Resumed, Quit, FileDropped };

struct AppEvent {
    AppEventKind kind = AppEventKind::Quit;
    std::string path;  // FileDropped: the file dropped on the window
};

// A touch or drag that did not land on a button or another input-swallowing node.
struct TouchEvent {
    int pointerId = 0;
    Vec2 startScreen;  // where the touch went down
    Vec2 screen;       // where it is now
    Vec2 deltaScreen;  // movement since the previous event of this touch
};

// The gesture handlers one subscriber wants; empty ones are skipped.
struct GestureHandlers {
    std::function<void(const TouchEvent&)> onTouchStart;
    std::function<void(const TouchEvent&)> onDragStart;
    std::function<void(const TouchEvent&)> onDragMove;
    std::function<void(const TouchEvent&)> onDragEnd;
};

}  // namespace engine
