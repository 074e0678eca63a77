/*
 * Turns SDL's event queue into the engine's pointer, wheel, key and app events. Pump drains the
 * queue, offers each event except quit to the optional filter first, and passes the rest to
 * Handle, which converts positions to screen coordinates through the camera before posting. Mouse
 * and touch share one pointer stream, told apart by id: the mouse is 0 and fingers count from 1.
 * Window and app lifecycle events meet in SetPaused, which tells the engine and the audio back end
 * together.
 */
#include "platform/input/SdlEventPump.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioBackend.h"
#include "platform/render/WindowRenderer.h"

namespace engine {
namespace {

// The keys the game reads: Escape and Android's back key as the back key, and the desktop's hotkeys
// (the digits of the main row and of the keypad both count).
Key GameKey(SDL_Keycode sym) {
    // Keycodes follow the user's keyboard layout, so Key::M is the key that types m, wherever it
    // sits.
    switch (sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_1:
        case SDLK_KP_1:
            return Key::Digit1;
        case SDLK_2:
        case SDLK_KP_2:
            return Key::Digit2;
        case SDLK_3:
        case SDLK_KP_3:
            return Key::Digit3;
        case SDLK_4:
        case SDLK_KP_4:
            return Key::Digit4;
        case SDLK_5:
        case SDLK_KP_5:
            return Key::Digit5;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_m:
            return Key::M;
        default:
            return Key::Other;
    }
}

}  // namespace

// Gives a finger the lowest free slot and keeps it there until it lifts; -1 marks a free slot. Two
// fingers get ids 1 and 2; if the first lifts, the next new finger becomes 1 while the other stays
// 2. The list grows only when no slot is free, so ids stay small however large SDL's own finger
// ids are.
int SdlEventPump::FingerId(int64_t finger) {
    auto it = std::find(fingers_.begin(), fingers_.end(), finger);
    if (it == fingers_.end()) {
        it = std::find(fingers_.begin(), fingers_.end(), -1);
        if (it == fingers_.end()) it = fingers_.insert(fingers_.end(), finger);
        *it = finger;
    }
    return static_cast<int>(it - fingers_.begin()) + 1;
}

void SdlEventPump::SetPaused(bool paused) {
    // Restoring from maximised also reports "restored": only a real pause is followed by a resume.
    if (paused == paused_) return;
    // Minimised and hidden can both arrive for one change; with the state stored here, the second
    // finds nothing to do and the engine gets a single event.
    paused_ = paused;
    engine_.PostApp({paused ? AppEventKind::Paused : AppEventKind::Resumed});
    // Sound holds while the game is in the background, as it does on a phone.
    AudioBackend::Current().SetPaused(paused);
}

bool SdlEventPump::Pump() {
    bool open = true;
    SDL_Event e;
    // Quit skips the filter, so the filter cannot swallow it. Handle stands before && so that
    // events queued behind a quit are still processed; the other way round they would be dropped
    // once open is false.
    while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT || !filter || !filter(e)) open = Handle(e) && open;
    return open;
}

bool SdlEventPump::Handle(const SDL_Event& e) {
    const Camera& camera = engine_.camera();
    // SDL reports the mouse in window points while the camera takes pixels: at 2 pixels per point,
    // a click at (10, 20) becomes (20, 40).
    const float ppp = window_.PixelsPerPoint();
    auto mouse = [&](int x, int y) {
        return camera.WindowToScreen({static_cast<float>(x) * ppp, static_cast<float>(y) * ppp});
    };
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_DROPFILE:
            if (e.drop.file) {
                engine_.PostApp({AppEventKind::FileDropped, e.drop.file});
                // SDL hands the path over to the receiver, so it is released here once the event
                // has been posted.
                SDL_free(e.drop.file);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also sends a touch as an imitated mouse event; without this check one tap would
            // arrive twice, as pointer 0 and as a finger.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
            engine_.PostPointer(
                {mouseDown_ ? PointerPhase::Down : PointerPhase::Up, 0, mouse(e.button.x, e.button.y)});
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only as a drag with the left button held, so hovering posts nothing.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            engine_.PostPointer({PointerPhase::Move, 0, mouse(e.motion.x, e.motion.y)});
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            // preciseY keeps the fractions that trackpads and fine wheels send. With a flipped
            // direction SDL reports the opposite sign, so it is turned back to give one meaning of
            // up.
            float notches = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            engine_.PostWheel({mouse(mx, my), notches});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int pw = 0, ph = 0;
            window_.DrawableSize(pw, ph);
            // Finger positions are fractions of the window, so they are scaled by the drawable
            // size in pixels: 0.5 across a width of 1080 is 540. The points factor used for the
            // mouse does not apply.
            const Vec2 screen = camera.WindowToScreen(
                {e.tfinger.x * static_cast<float>(pw), e.tfinger.y * static_cast<float>(ph)});
            const int id = FingerId(e.tfinger.fingerId);
            const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
            engine_.PostPointer({phase, id, screen});
            // The slot is freed only after the Up is posted, so the Up carries the same id as the
            // finger's Down.
            if (phase == PointerPhase::Up) fingers_[static_cast<size_t>(id - 1)] = -1;
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key repeats; the game wants one press (Space trains one tap per press).
            if (e.type == SDL_KEYDOWN && e.key.repeat) break;
            const SDL_Keycode sym = e.key.keysym.sym;
            const bool altEnter =
                (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT) != 0;
            if (sym == SDLK_F11 || altEnter) {
                // Only the press toggles, but the release is swallowed too, so neither half of the
                // shortcut reaches the game.
                if (e.type == SDL_KEYDOWN) window_.ToggleFullscreen();
                break;
            }
            const Key key = GameKey(e.key.keysym.sym);
            if (key != Key::Other) engine_.PostKey({key, e.type == SDL_KEYDOWN});
            break;
        }
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    engine_.PostApp({AppEventKind::FocusGained});
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    engine_.PostApp({AppEventKind::FocusLost});
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    SetPaused(false);
                    // Requested even when SetPaused found no change, as on a return from
                    // maximised.
                    window_.RequestPresent();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // The window system lost what was shown: show the canvas again.
                    window_.RequestPresent();
                    break;
                default:
                    break;
            }
            break;
        // Mobile systems report background and foreground through these events; they take the same
        // path as minimising and restoring a window.
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace engine
