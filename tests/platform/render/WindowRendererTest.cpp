// The window back end under the offscreen video driver: the canvas is letterboxed into the window and
// the last frame reads back from its canvas texture, at the window's resolution, as a file or a picture.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/harness/SceneHarness.h"
#include "engine/render/TestScene.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Node.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/WindowRenderer.h"

namespace engine {
namespace {

// Draws frames of a headless scene into a real window and reads them back as PNG files, as images
// in memory, or as a separate render of a chosen draw list. The tests open a window of their own
// and skip when no video driver is there. They step the harness one frame so that the scene has
// something to draw, then hand the engine's draw list and camera to Draw. Readback works on the
// canvas rather than the whole window, so a frame has to be drawn first, and the bars of the
// letterbox are not part of the picture.
TEST(WindowRenderer, LastFrameReadsBackAtTheLetterboxedSize) {
    WindowRenderer window;
    if (!window.IsOpen()) GTEST_SKIP() << "no video driver (SDL_VIDEODRIVER=offscreen gives one)";
    core::LogCapture log;
    // Reading back before the first Draw is refused in two ways: SavePng returns false and logs
    // why, while CaptureImage returns an empty image.
    EXPECT_FALSE(window.SavePng("render-test-output/none.png"));  // nothing drawn yet
    EXPECT_TRUE(log.Contains("no frame drawn yet"));
    EXPECT_TRUE(window.CaptureImage().IsEmpty());

    HarnessOptions o;
    o.scene = "TestScene";
    o.setup = [](Engine& e) { RegisterTestSceneBehaviours(e.registry()); };
    SceneHarness h(o);
    h.StepFrames(1);
    SDL_SetWindowSize(window.window(), 600, 568);  // wider than the canvas: bars left and right
    window.Draw(h.engine().BuildDrawList(), h.engine().camera());

    // The height decides the scale: 568 / 1136 = 0.5, so the 750 wide canvas takes 375 of the 600
    // points and about 112 stay free on either side.
    const PixelRect v = window.CurrentLetterbox().Viewport();
    // The window size is set in points but the viewport is in pixels, and the two differ on a
    // high-density display.
    EXPECT_EQ(v.h, static_cast<int>(568 * window.PixelsPerPoint()));
    EXPECT_GT(v.x, 0);
    std::filesystem::create_directories("render-test-output");
    ASSERT_TRUE(window.SavePng("render-test-output/window.png"));
    ASSERT_TRUE(window.SavePng("render-test-output/window_button.png", Rect{-335, -38, 300, 96}));
    SDL_Surface* whole = IMG_Load("render-test-output/window.png");
    SDL_Surface* button = IMG_Load("render-test-output/window_button.png");
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(whole->w, v.w);
    EXPECT_EQ(whole->h, v.h);
    // The button fills most of its rectangle at half the canvas scale: 150 x 48 pixels.
    EXPECT_NEAR(button->w, 300 * v.w / 750.0, 1.0);
    // At one pixel per point v.h is 568, which gives 96 * 568 / 1136 = 48. One pixel of slack
    // covers rounding at the edges.
    EXPECT_NEAR(button->h, 96 * v.h / 1136.0, 1.0);
    // IMG_Load picks the pixel format itself. RGBA32 fixes the byte order as red, green, blue,
    // alpha on any machine, which the comparison and the px indices below rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(button, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    // A capture for a sprite to show is the same picture as the file.
    EXPECT_EQ(window.CaptureImage(Rect{-335, -38, 300, 96}), ImageFromSurface(*rgba));
    // A point a quarter down and an eighth across: row 12, column 18 of a 150 x 48 picture. Rows
    // advance by pitch because a surface may pad them.
    const auto* px =
        static_cast<const uint8_t*>(rgba->pixels) + (rgba->h / 4) * rgba->pitch + (rgba->w / 8) * 4;
    EXPECT_GT(px[0], 220);  // orange
    EXPECT_LT(px[2], 120);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(whole);
    SDL_FreeSurface(button);
}

// Draws one unchanged list five times and follows the counters: shown, skipped, shown for the
// console, skipped, shown on request.
TEST(WindowRenderer, AnUnchangedFrameIsNotShownAgainUnlessTheConsoleWantsFrames) {
    WindowRenderer window;
    if (!window.IsOpen()) GTEST_SKIP() << "no video driver (SDL_VIDEODRIVER=offscreen gives one)";
    HarnessOptions o;
    o.scene = "TestScene";
    o.setup = [](Engine& e) { RegisterTestSceneBehaviours(e.registry()); };
    SceneHarness h(o);
    h.StepFrames(1);
    // The harness is not stepped again after this, so list and camera stay equal from one Draw to
    // the next.
    const DrawList& list = h.engine().BuildDrawList();
    int overlays = 0;
    window.beforePresent = [&](SDL_Renderer*) { ++overlays; };
    window.Draw(list, h.engine().camera());
    const core::Image first = window.CaptureImage();
    window.Draw(list, h.engine().camera());
    EXPECT_EQ(window.FramesPresented(), 1u);
    EXPECT_EQ(window.FramesSkipped(), 1u);
    // A skipped frame saves the repainting of the canvas as well as the present.
    EXPECT_EQ(window.PixelsRedrawn(), 0);
    EXPECT_EQ(window.CaptureImage(), first) << "the canvas keeps the frame shown";
    bool consoleOpen = true;
    // The flag is captured by reference, so closing the console below needs no new callback.
    window.wantsFrames = [&] { return consoleOpen; };
    window.Draw(list, h.engine().camera());
    EXPECT_EQ(window.FramesPresented(), 2u) << "an open console is drawn over every frame";
    consoleOpen = false;
    window.Draw(list, h.engine().camera());
    EXPECT_EQ(window.FramesPresented(), 2u);
    // Four draws so far, two of them shown: the overlay hook ran for the shown ones and not for
    // the skipped ones.
    EXPECT_EQ(overlays, 2);
    // Forces the next Draw to present although the list is unchanged, as is needed when the window
    // system has lost what was shown.
    window.RequestPresent();  // exposed
    window.Draw(list, h.engine().camera());
    EXPECT_EQ(window.FramesPresented(), 3u);
}

TEST(WindowRenderer, ACaptureOfSomeLayersLeavesTheShownFrameAsItWas) {
    WindowRenderer window;
    if (!window.IsOpen()) GTEST_SKIP() << "no video driver (SDL_VIDEODRIVER=offscreen gives one)";
    HarnessOptions o;
    o.scene = "TestScene";
    o.setup = [](Engine& e) { RegisterTestSceneBehaviours(e.registry()); };
    SceneHarness h(o);
    h.StepFrames(1);
    // Half the canvas in both directions, 375 / 750 and 568 / 1136, so the picture fills the
    // window without bars.
    SDL_SetWindowSize(window.window(), 375, 568);
    window.Draw(h.engine().BuildDrawList(), h.engine().camera());
    const Rect buttonRect{-335, -38, 300, 96};
    const core::Image shown = window.CaptureImage(buttonRect);
    ASSERT_FALSE(shown.IsEmpty());

    DrawList all;
    // A filter that accepts all nodes must give the same list as the screen, which makes
    // RenderImage comparable with CaptureImage pixel for pixel.
    all.Build(h.engine().Root(), h.engine().camera(), [](const Node&) { return true; });
    EXPECT_EQ(window.RenderImage(all, h.engine().camera(), buttonRect), shown)
        << "everything: the same picture";
    DrawList noButtons;
    noButtons.Build(h.engine().Root(), h.engine().camera(), [](const Node& n) { return !n.button; });
    const core::Image without = window.RenderImage(noButtons, h.engine().camera(), buttonRect);
    ASSERT_EQ(without.width, shown.width);
    // Byte offset in a tightly packed RGBA image: (row * width + column) * 4. For 150 x 48 that is
    // (12 * 150 + 18) * 4 = 7272; at + 2 is the blue byte.
    const size_t at = (static_cast<size_t>(without.height / 4) * without.width + without.width / 8) * 4;
    EXPECT_GT(shown.rgba[at], 220) << "the orange button on screen";
    // What lies behind the button may have high red or low blue on its own; just the two together
    // would mean orange.
    EXPECT_FALSE(without.rgba[at] > 220 && without.rgba[at + 2] < 120) << "no button in the capture";
    EXPECT_EQ(window.CaptureImage(buttonRect), shown) << "the shown frame is untouched";
}

}  // namespace
}  // namespace engine
