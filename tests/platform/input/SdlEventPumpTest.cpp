// SDL events through the pump into the engine, with a window of the offscreen video driver: a click at
// the window point where the test scene's button is drawn presses it, whatever the window's size.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/NullAudioBackend.h"
#include "engine/harness/SceneHarness.h"
#include "engine/render/TestScene.h"
#include "platform/input/SdlEventPump.h"
#include "platform/render/WindowRenderer.h"

namespace engine {
namespace {

// Feeds hand-made SDL events to the pump and checks what the engine or the window makes of them.
// An event goes through pump_.Handle into the engine, and a stepped frame then makes its effect
// readable in a label, the input state or a spy behaviour; full screen is read from the window at
// once. Tests that click call Resize first, so that the camera and the window agree on the screen
// size. The pump is built from the engine and the window and so is declared after both.
class SdlEventPumpTest : public testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and the test body does not run, so the tests may count on
        // an open window.
        if (!window_.IsOpen()) GTEST_SKIP() << "no video driver (SDL_VIDEODRIVER=offscreen gives one)";
        h_.StepFrames(1);
    }
    // Sizes the window and tells the camera, as the program loop does every frame.
    void Resize(int w, int h) {
        SDL_SetWindowSize(window_.window(), w, h);
        int pw = 0, ph = 0;
        window_.DrawableSize(pw, ph);
        // SDL sizes the window in points while the camera takes pixels: at 2 pixels per point a
        // width of 375 becomes 750.
        EXPECT_EQ(pw, static_cast<int>(static_cast<float>(w) * window_.PixelsPerPoint()));
        h_.engine().camera().SetScreenSize(pw, ph);
    }
    // The window point (SDL's coordinates: points, top-left origin) showing canvas point `canvas`.
    SDL_Point WindowPoint(Vec2 canvas) {
        const Vec2 px = window_.CurrentLetterbox().CanvasToPixel(canvas);
        const float k = window_.PixelsPerPoint();
        // The letterbox answers in pixels, so dividing by the pixels per point gives the points
        // that SDL mouse events carry.
        return {static_cast<int>(px.x / k), static_cast<int>(px.y / k)};
    }
    void Click(SDL_Point p) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = p.x;
        e.button.y = p.y;
        pump_.Handle(e);
        // The press gets a frame of its own before the same event, with only its type changed, is
        // sent as the release.
        h_.StepFrames(1);
        e.type = SDL_MOUSEBUTTONUP;
        pump_.Handle(e);
        h_.StepFrames(1);
    }

    WindowRenderer window_;
    SceneHarness h_{[] {
        HarnessOptions o;
        o.scene = "TestScene";
        o.setup = [](Engine& e) { RegisterTestSceneBehaviours(e.registry()); };
        return o;
    }()};
    SdlEventPump pump_{h_.engine(), window_};
};

TEST_F(SdlEventPumpTest, ClickOnTheDrawnButtonPressesItInAnyWindowShape) {
    // The centre of the button, which spans x -335 to -35 and y -38 to 58 on the canvas.
    const Vec2 button{-185, 10};
    int presses = 0;
    for (auto [w, h] : {std::pair{375, 568}, std::pair{900, 600}, std::pair{400, 1000}}) {
        Resize(w, h);
        Click(WindowPoint(button));
        EXPECT_EQ(h_.TextOf("TapLabel"), "Taps: " + std::to_string(++presses)) << w << "x" << h;
    }
    // A click in the bar beside the canvas presses nothing.
    Resize(900, 600);
    // A 750 x 1136 canvas fitted to a height of 600 is about 396 wide, leaving some 252 on either
    // side, so x = 5 is well inside the bar.
    Click({5, 300});
    EXPECT_EQ(h_.TextOf("TapLabel"), "Taps: " + std::to_string(presses));
}

TEST_F(SdlEventPumpTest, MouseSynthesisedFromTouchIsLeftToTheFingerEvents) {
    Resize(375, 568);
    const SDL_Point p = WindowPoint({-185, 10});
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // SDL can report one touch both as a finger and as a mouse with this id; acting on both would
    // count a single tap twice.
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = p.x;
    e.button.y = p.y;
    pump_.Handle(e);
    e.type = SDL_MOUSEBUTTONUP;
    pump_.Handle(e);
    h_.StepFrames(2);
    EXPECT_EQ(h_.TextOf("TapLabel"), "Taps: 0");
    // The finger itself presses the button (normalised window coordinates).
    int ww = 0, wh = 0;
    // Finger positions are fractions of the window size in points. At one pixel per point the
    // button is at (95, 279) in the 375 x 568 window, which gives about (0.25, 0.49).
    SDL_GetWindowSize(window_.window(), &ww, &wh);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 77;
    f.tfinger.x = static_cast<float>(p.x) / static_cast<float>(ww);
    f.tfinger.y = static_cast<float>(p.y) / static_cast<float>(wh);
    pump_.Handle(f);
    h_.StepFrames(1);
    f.type = SDL_FINGERUP;
    pump_.Handle(f);
    h_.StepFrames(1);
    EXPECT_EQ(h_.TextOf("TapLabel"), "Taps: 1");
}

TEST_F(SdlEventPumpTest, WindowCloseEndsThePumpAndEscapeIsTheBackKey) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Handle returns false to end the program loop; an ordinary event such as Escape below returns
    // true.
    EXPECT_FALSE(pump_.Handle(quit));
    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.sym = SDLK_ESCAPE;
    EXPECT_TRUE(pump_.Handle(esc));
    h_.StepFrames(1);
    EXPECT_TRUE(h_.engine().input().WasBackPressed());
}

TEST_F(SdlEventPumpTest, HotkeysArriveOncePerPressAndHeldKeysDoNotRepeat) {
    auto press = [&](SDL_Keycode sym, bool repeat) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        pump_.Handle(e);
        // One frame per event, so that each check sees the effect of that key event alone.
        h_.StepFrames(1);
    };
    const struct {
        SDL_Keycode sym;
        engine::Key key;
    } keys[] = {{SDLK_1, engine::Key::Digit1},
                {SDLK_KP_5, engine::Key::Digit5},
                {SDLK_SPACE, engine::Key::Space},
                {SDLK_m, engine::Key::M}};
    for (const auto& k : keys) {
        press(k.sym, false);
        EXPECT_TRUE(h_.engine().input().WasKeyPressed(k.key)) << static_cast<int>(k.key);
        press(k.sym, true);  // held down: the repeats are not presses
        EXPECT_FALSE(h_.engine().input().WasKeyPressed(k.key)) << static_cast<int>(k.key);
    }
    h_.StepFrames(1);
    EXPECT_FALSE(h_.engine().input().WasKeyPressed(engine::Key::Space)) << "a press lasts one frame";
}

TEST_F(SdlEventPumpTest, F11AndAltEnterSwitchFullScreenOnAndOff) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        bool toggles;
    };
    const Case cases[] = {{SDLK_F11, KMOD_NONE, true},
                          {SDLK_RETURN, KMOD_LALT, true},
                          {SDLK_KP_ENTER, KMOD_RALT, true},
                          {SDLK_RETURN, KMOD_NONE, false}};
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so the mask is
    // non-zero in either full-screen mode.
    auto full = [&] { return (SDL_GetWindowFlags(window_.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
    for (const Case& c : cases) {
        auto press = [&] {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = c.sym;
            e.key.keysym.mod = c.mod;
            pump_.Handle(e);
            e.type = SDL_KEYUP;
            // The release must not toggle again, or full() would be back to false when it is
            // checked.
            pump_.Handle(e);
        };
        ASSERT_FALSE(full());
        press();
        EXPECT_EQ(full(), c.toggles) << SDL_GetKeyName(c.sym) << " with modifiers " << c.mod;
        // The same keys must also lead back to the window, which the next case needs as its
        // starting state.
        if (full()) press();
        EXPECT_FALSE(full());
    }
}

TEST_F(SdlEventPumpTest, MinimisingPausesTheGameAndItsSoundUntilRestored) {
    struct PauseSpy : Behaviour {
        std::vector<bool> calls;
        void OnApplicationPause(bool paused) override { calls.push_back(paused); }
    };
    Node* n = h_.engine().CreateNode("Spy");
    auto* spy = n->AddBehaviour<PauseSpy>();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    pump_.Handle(e);
    h_.StepFrames(1);
    EXPECT_TRUE(h_.audio().IsPaused());
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    pump_.Handle(e);
    pump_.Handle(e);  // restoring from maximised reports the same; no second resume
    h_.StepFrames(1);
    EXPECT_FALSE(h_.audio().IsPaused());
    // Comparing the whole list also catches repeats: a second resume would give {true, false,
    // false}.
    EXPECT_EQ(spy->calls, (std::vector<bool>{true, false}));
}

TEST_F(SdlEventPumpTest, AFileDroppedOnTheWindowReachesTheBehavioursWithItsPath) {
    struct DropSpy : Behaviour {
        std::vector<std::string> paths;
        void OnFileDropped(const std::string& path) override { paths.push_back(path); }
    };
    auto* spy = h_.engine().CreateNode("Spy")->AddBehaviour<DropSpy>();
    SDL_Event e{};
    e.type = SDL_DROPFILE;
    const char path[] = "/home/someone/Pictures/me and my dog.jpg";
    // SDL_malloc matches the SDL_free that SDL asks of whoever receives a drop event. The array's
    // sizeof includes the final zero. The event must not be handled twice, as its pointer is dead
    // after the first time.
    e.drop.file = static_cast<char*>(SDL_malloc(sizeof path));  // the pump frees it, as SDL's own
    SDL_memcpy(e.drop.file, path, sizeof path);
    pump_.Handle(e);
    h_.StepFrames(1);
    EXPECT_EQ(spy->paths, (std::vector<std::string>{path}));
}

}  // namespace
}  // namespace engine
