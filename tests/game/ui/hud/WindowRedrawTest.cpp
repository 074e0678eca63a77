// The window draws only what changed, and every frame it shows is the whole canvas drawn again, pixel for
// pixel: the game scene through a scripted sequence (idle with incomes ticking, taps and their floating
// labels, a panel sliding open and closed, a resize) is drawn by a window of changes and by one that
// draws everything, and the two canvases and the two windows as shown are compared after every frame.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/DrawList.h"
#include "game/ui/hud/HudScene.h"
#include "platform/render/WindowRenderer.h"

namespace {

int DifferingPixels(const core::Image& a, const core::Image& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    int n = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4)
        if (a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2] ||
            a.rgba[i + 3] != b.rgba[i + 3])
            ++n;
    return n;
}

// Pixels of the two windows as shown (bars included) that differ; -1 when their sizes or formats differ.
int DifferingShownPixels(SDL_Window* a, SDL_Window* b) {
    SDL_Surface* sa = SDL_GetWindowSurface(a);
    SDL_Surface* sb = SDL_GetWindowSurface(b);
    if (!sa || !sb || sa->w != sb->w || sa->h != sb->h || sa->format->format != sb->format->format) return -1;
    const int bpp = sa->format->BytesPerPixel;
    int n = 0;
    for (int y = 0; y < sa->h; ++y) {
        const auto* ra = static_cast<const uint8_t*>(sa->pixels) + static_cast<size_t>(y) * sa->pitch;
        const auto* rb = static_cast<const uint8_t*>(sb->pixels) + static_cast<size_t>(y) * sb->pitch;
        for (int x = 0; x < sa->w; ++x)
            if (std::memcmp(ra + x * bpp, rb + x * bpp, static_cast<size_t>(bpp)) != 0) ++n;
    }
    return n;
}

TEST(WindowRedraw, DrawingOnlyTheChangesGivesTheWholeFrameEveryFrame) {
    hudtest::HudScene s;
    engine::SceneHarness& h = *s.h;
    if (Prj::Popup::PopupMgr::Inst) Prj::Popup::PopupMgr::Inst->sPopupPath = "Prefabs/Popup/";
    engine::WindowRenderer changes;
    engine::WindowRenderer::Options wholeOptions;
    wholeOptions.onlyChanges = false;
    engine::WindowRenderer whole(wholeOptions);
    if (!changes.IsOpen() || !whole.IsOpen()) GTEST_SKIP() << "no video driver (SDL_VIDEODRIVER=offscreen)";
    auto resize = [&](int w, int hgt) {
        SDL_SetWindowSize(changes.window(), w, hgt);
        SDL_SetWindowSize(whole.window(), w, hgt);
        SDL_PumpEvents();  // the renderers take the new size from the window's events
    };
    resize(420, 636);

    int frame = 0, partial = 0;
    auto run = [&](int frames, const std::function<void()>& act = {}) {
        for (int i = 0; i < frames; ++i, ++frame) {
            if (i == 0 && act)
                act();
            else
                h.StepFrames(1);
            const engine::DrawList& list = h.engine().BuildDrawList();
            changes.Draw(list, h.engine().camera());
            whole.Draw(list, h.engine().camera());
            if (changes.PixelsRedrawn() > 0 && changes.PixelsRedrawn() < whole.PixelsRedrawn()) ++partial;
            const int differ = DifferingPixels(changes.CaptureImage(), whole.CaptureImage());
            ASSERT_EQ(differ, 0) << "frame " << frame << " differs from the whole canvas drawn again";
            ASSERT_EQ(DifferingShownPixels(changes.window(), whole.window()), 0)
                << "frame " << frame << " is shown otherwise than the whole canvas";
        }
    };
    run(45);  // long enough for the unchanging bottom to be kept
    for (int t = 0; t < 4; ++t) run(8, [&] { h.Tap({static_cast<float>(-60 + 40 * t), 60}); });
    run(70);  // the labels float away, an income ticks
    run(40, [&] { ASSERT_TRUE(h.Press("Canvas/BottomBar/BtnMuscle")); });
    run(10, [&] { h.Tap({0, 60}); });
    run(40, [&] { ASSERT_TRUE(h.Press("Canvas/BottomBar/BtnMuscle")); });
    run(20, [&] { resize(360, 700); });  // bars above and below
    run(20, [&] { h.Tap({0, 60}); });
    // The character's idle motion and the labels change a part of the canvas on nearly every frame.
    EXPECT_GT(partial, 150) << "most frames should redraw only a part of the canvas";
}

}  // namespace
