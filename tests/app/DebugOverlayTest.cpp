// The console over the real window renderer (SDL's offscreen video driver): backquote opens and closes
// it, keys go to it and not to the game while it is open, and a line typed and entered runs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/harness/SceneHarness.h"
#include "platform/input/SdlEventPump.h"
#include "platform/render/WindowRenderer.h"
#include "runner/DebugOverlay.h"
#include "sdk/debug/DebugConsole.h"

namespace {

// The overlay is handed the function TestConsole, which captures nothing, so the test's local
// console is reached through this pointer.
Tarvik::Util::DebugConsole* g_console = nullptr;
Tarvik::Util::DebugConsole* TestConsole() {
    return g_console;
}

SDL_Event Key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    // The key symbol follows from the scancode through SDL's current keyboard layout, so both
    // fields agree.
    e.key.keysym.sym = SDL_GetKeyFromScancode(code);
    return e;
}

SDL_Event Text(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds a fixed-size buffer; SDL_strlcpy cuts longer text to fit and still
    // terminates it.
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}

TEST(DebugOverlay, BackquoteOpensItKeysGoToItAndAnEnteredLineRuns) {
    Tarvik::Util::DebugConsole console;
    std::string ran;
    console.Register(
        "addjewels", "addjewels [amount:number]", {Tarvik::Util::DebugConsole::Arg::Int},
        [&](const Tarvik::Util::DebugConsole::Args& a) { ran = "jewels " + std::to_string(a.Int(0)); });
    g_console = &console;

    engine::HarnessOptions o;
    o.scene = "";
    engine::SceneHarness h(o);
    engine::WindowRenderer::Options wo;
    wo.software = true;
    engine::WindowRenderer window(wo);
    ASSERT_TRUE(window.IsOpen());
    engine::SdlEventPump pump(h.engine(), window);
    // Declared after the window and the pump it is given, so it is destroyed before them.
    harnok::DebugOverlay overlay(window, pump, &TestConsole);
    // Only drawing happens between events; the engine is not stepped.
    const auto frame = [&] { window.Draw(h.engine().BuildDrawList(), h.engine().camera()); };

    EXPECT_FALSE(overlay.TakeEvent(Key(SDL_SCANCODE_A, true))) << "closed: keys are the game's";
    EXPECT_TRUE(overlay.TakeEvent(Key(SDL_SCANCODE_GRAVE, true)));
    EXPECT_TRUE(overlay.IsOpen());
    frame();
    frame();  // the command line takes the focus
    // One text event per character, together "addjewels 42".
    for (const char* t : {"a", "d", "d", "j", "e", "w", "e", "l", "s", " ", "4", "2"})
        EXPECT_TRUE(overlay.TakeEvent(Text(t))) << "open: typing is the console's";
    frame();
    EXPECT_TRUE(overlay.TakeEvent(Key(SDL_SCANCODE_RETURN, true)));
    // Press and release of Return get a frame each, so the key is seen down before it is seen up.
    frame();
    overlay.TakeEvent(Key(SDL_SCANCODE_RETURN, false));
    frame();
    // The typed 42 reached the command as its integer argument 0.
    EXPECT_EQ(ran, "jewels 42");
    EXPECT_EQ(console.History().back(), "addjewels 42");

    // The closing backquote is still taken by the overlay; the space after it is left to the game.
    EXPECT_TRUE(overlay.TakeEvent(Key(SDL_SCANCODE_GRAVE, true)));
    EXPECT_FALSE(overlay.IsOpen());
    EXPECT_FALSE(overlay.TakeEvent(Key(SDL_SCANCODE_SPACE, true)));
    // The console is a local of this test, so the pointer must not outlive it.
    g_console = nullptr;
}

}  // namespace
