// The window opens where the last run left it: place and size come back from the data directory's
// preferences, a place off every display is not used, and a maximised window keeps its normal place.
#include <gtest/gtest.h>

#include "core/log/Log.h"
#include "engine/files/DataDir.h"
#include "engine/files/Preferences.h"
#include "runner/WindowPlace.h"
#include "support/TempDir.h"

namespace harnok {
namespace {

// Saves the place of a real window, reads it back into fresh Options and opens a second window
// from them, or hands the window a place of its own choosing. The fixture points the data
// directory at a temporary folder for each test, so preferences do not leak between tests or into
// a player's folder. The folder is a member, so it exists before SetUp and is removed after
// TearDown has let go of it. A test skips itself when no window can be opened.
class WindowPlaceTest : public testing::Test {
protected:
    void SetUp() override { engine::DataDir::Set(dir_.path()); }
    void TearDown() override { engine::DataDir::Set({}); }
    testsupport::TempDir dir_{"window-place"};
};

TEST_F(WindowPlaceTest, TheNextWindowOpensWhereTheLastOneWas) {
    {
        engine::WindowRenderer first;
        if (!first.IsOpen()) GTEST_SKIP() << "no video driver (SDL_VIDEODRIVER=offscreen gives one)";
        SDL_SetWindowPosition(first.window(), 40, 30);
        SDL_SetWindowSize(first.window(), 300, 454);
        SaveWindowPlace(first);
    }
    engine::WindowRenderer::Options options;
    LoadWindowPlace(options);
    ASSERT_TRUE(options.geometry.has_value());
    EXPECT_EQ(options.geometry->w, 300);
    EXPECT_EQ(options.geometry->h, 454);
    EXPECT_FALSE(options.maximized);
    EXPECT_FALSE(options.fullscreen);
    engine::WindowRenderer second(options);
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(second.window(), &x, &y);
    SDL_GetWindowSize(second.window(), &w, &h);
    // Compared with the saved place and not with 40 and 30, since the window system may have put
    // the first window elsewhere.
    EXPECT_EQ(x, options.geometry->x);
    EXPECT_EQ(y, options.geometry->y);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 454);
}

TEST_F(WindowPlaceTest, APlaceOffEveryDisplayOpensCentredWithOneLogLine) {
    engine::WindowRenderer::Options options;
    options.geometry = SDL_Rect{90000, 90000, 300, 454};
    // Must exist before the window, because the line it looks for is logged while the window
    // opens.
    core::LogCapture log;
    engine::WindowRenderer window(options);
    if (!window.IsOpen()) GTEST_SKIP() << "no video driver (SDL_VIDEODRIVER=offscreen gives one)";
    int x = 0, y = 0;
    SDL_GetWindowPosition(window.window(), &x, &y);
    // The centre depends on the display, so a loose bound is enough to tell it from 90000.
    EXPECT_LT(x, 10000);
    EXPECT_LT(y, 10000);
    EXPECT_TRUE(log.Contains("off every display"));
}

TEST_F(WindowPlaceTest, FullScreenIsRememberedWithoutLosingTheNormalPlace) {
    engine::WindowRenderer window;
    if (!window.IsOpen()) GTEST_SKIP() << "no video driver (SDL_VIDEODRIVER=offscreen gives one)";
    SDL_SetWindowPosition(window.window(), 40, 30);
    SDL_SetWindowSize(window.window(), 300, 454);
    SaveWindowPlace(window);
    window.ToggleFullscreen();
    ASSERT_TRUE(window.IsFullscreen());
    // This save happens while the window fills the display. It must record the full screen state
    // and still leave 300 by 454 as the normal size.
    SaveWindowPlace(window);
    engine::WindowRenderer::Options options;
    LoadWindowPlace(options);
    EXPECT_TRUE(options.fullscreen);
    ASSERT_TRUE(options.geometry.has_value());
    EXPECT_EQ(options.geometry->w, 300);
    EXPECT_EQ(options.geometry->h, 454);
}

}  // namespace
}  // namespace harnok
