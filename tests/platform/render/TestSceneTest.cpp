// The scene `harnok` opens, driven headless like any game scene, and one off-screen picture of it
// checked by its properties (no golden image is kept in the repository). The picture is written to
// render-test-output/test_scene.png in the test's working directory for people to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/harness/SceneHarness.h"
#include "engine/render/TestScene.h"
#include "platform/render/OffscreenRenderer.h"

namespace engine {
namespace {

HarnessOptions TestSceneOptions() {
    HarnessOptions o;
    o.scene = "TestScene";
    o.setup = [](Engine& e) { RegisterTestSceneBehaviours(e.registry()); };
    return o;
}

class TestSceneRun : public testing::Test {
protected:
    TestSceneRun() : h_(TestSceneOptions()) { h_.StepFrames(2); }
    SceneHarness h_;
};

TEST_F(TestSceneRun, ShowsTheGreetingInAllFiveLanguages) {
    ASSERT_FALSE(h_.LogContains("not found"));
    for (const char* lang : {"KO", "EN", "DE", "JA", "RU"}) {
        const std::string path = std::string("Languages/Lang_") + lang + "/Greeting";
        EXPECT_TRUE(h_.IsActive(path)) << path;
        EXPECT_FALSE(h_.TextOf(path).empty()) << path;
    }
    EXPECT_EQ(h_.TextOf("Languages/Lang_KO/Greeting").substr(0, 15), "안녕하세요");
}

TEST_F(TestSceneRun, ButtonCountsPressesAndPlaysTheClickSound) {
    EXPECT_EQ(h_.TextOf("TapLabel"), "Taps: 0");
    ASSERT_TRUE(h_.Press("TapButton"));
    EXPECT_EQ(h_.TextOf("TapLabel"), "Taps: 1");
    ASSERT_TRUE(h_.Press("TapButton"));
    EXPECT_EQ(h_.TextOf("TapLabel"), "Taps: 2");
    EXPECT_EQ(h_.PlayedClips(), (std::vector<std::string>{"BTNClick", "BTNClick"}));
}

TEST_F(TestSceneRun, BallFollowsADragThatStartsOnItAndIgnoresOthers) {
    Node* ball = h_.Find("Ball");
    ASSERT_NE(ball, nullptr);
    const Vec3 start = ball->localPosition;
    h_.Drag(start.XY(), start.XY() + Vec2{-120, 90}, 6);
    EXPECT_NEAR(ball->localPosition.x, start.x - 120, 0.5);
    EXPECT_NEAR(ball->localPosition.y, start.y + 90, 0.5);
    // A drag on empty background leaves the ball where it is.
    const Vec3 moved = ball->localPosition;
    h_.Drag({200, -200}, {300, -250}, 4);
    EXPECT_EQ(ball->localPosition, moved);
}

TEST_F(TestSceneRun, ListScrollsWhenDraggedUp) {
    Node* list = h_.Find("List");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->scroll.has_value());
    EXPECT_FLOAT_EQ(list->scroll->normalizedPosition, 1.0f);
    h_.Drag({-150, -450}, {-150, -300}, 5);
    EXPECT_LT(list->scroll->normalizedPosition, 1.0f);
}

// --- The picture --------------------------------------------------------------------------------

class TestScenePicture : public TestSceneRun {
protected:
    // Pixel of canvas point (x, y): the canvas is drawn at one pixel per unit.
    Rgba8 At(const OffscreenRenderer& r, float x, float y) {
        return r.PixelAt(static_cast<int>(x + 375.0f), static_cast<int>(568.0f - y));
    }
    // Bright pixels (light text on the dark panels) in a canvas rectangle.
    int BrightPixels(const OffscreenRenderer& r, const Rect& rect) {
        int n = 0;
        for (float y = rect.Bottom(); y < rect.Top(); y += 1.0f)
            for (float x = rect.Left(); x < rect.Right(); x += 1.0f) {
                const Rgba8 p = At(r, x, y);
                if (p.r > 170 && p.g > 170 && p.b > 170) ++n;
            }
        return n;
    }
    void Render(OffscreenRenderer& r) { r.Draw(h_.engine().BuildDrawList(), h_.engine().camera()); }
};

TEST_F(TestScenePicture, RendersRepeatablyWithTextShapesAndBlending) {
    OffscreenRenderer first, second;
    ASSERT_TRUE(first.IsReady());
    Render(first);
    Render(second);
    std::filesystem::create_directories("render-test-output");
    ASSERT_TRUE(first.SavePng("render-test-output/test_scene.png"));

    // The same frame drawn twice is the same picture.
    int differing = 0;
    for (int y = 0; y < first.Height(); y += 3)
        for (int x = 0; x < first.Width(); x += 3)
            if (!(first.PixelAt(x, y) == second.PixelAt(x, y))) ++differing;
    EXPECT_EQ(differing, 0);

    // Greetings: the Hangul and Kana rows have drawn glyphs, as the Latin and Cyrillic ones; the empty
    // stretch of the panel right of the shortest greeting has none.
    const float rowY[] = {390, 326, 262, 198, 134};  // KO EN DE JA RU
    for (float y : rowY) EXPECT_GT(BrightPixels(first, Rect{-220, y - 18, 360, 36}), 300) << "row at " << y;
    EXPECT_EQ(BrightPixels(first, Rect{250, 116, 90, 36}), 0);

    // The button's gradient: orange at its top half, redder towards the bottom.
    const Rgba8 top = At(first, -300, 40), bottom = At(first, -300, -20);
    EXPECT_GT(top.r, 230);
    EXPECT_GT(top.g, bottom.g + 20);
    // The header panel (white at 9 % alpha) brightens the background it covers.
    const Rgba8 outside = At(first, -368, 470), inside = At(first, -340, 470);
    EXPECT_NEAR(inside.r, outside.r + (255 - outside.r) * 0x18 / 255, 3);
    EXPECT_GT(inside.r, outside.r);
    // The car sprite is drawn (its red body), not a blank rectangle.
    int red = 0;
    for (float x = 120; x < 260; x += 2)
        for (float y = -20; y < 40; y += 2) {
            const Rgba8 p = At(first, x, y);
            if (p.r > 150 && p.g < 90) ++red;
        }
    EXPECT_GT(red, 50);
}

TEST_F(TestScenePicture, ARectangleOfTheCanvasIsSavedAtItsSize) {
    OffscreenRenderer r;
    Render(r);
    SDL_Surface* part = r.Capture(Rect{-335, -38, 300, 96});  // the button
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->w, 300);
    EXPECT_EQ(part->h, 96);
    SDL_FreeSurface(part);
}

}  // namespace
}  // namespace engine
