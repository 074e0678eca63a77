#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace engine {
namespace {

struct FitCase {
    const char* name;
    int windowW, windowH, pixelW, pixelH;
    PixelRect viewport;
};

// The canvas keeps its shape: bars left and right in a wide window, above and below in a tall one.
const FitCase kFits[] = {
    {"exact", 750, 1136, 750, 1136, {0, 0, 750, 1136}},
    {"half", 375, 568, 375, 568, {0, 0, 375, 568}},
    {"wide window, pillarboxed", 1920, 1136, 1920, 1136, {585, 0, 750, 1136}},
    {"tall window, letterboxed", 750, 2000, 750, 2000, {0, 432, 750, 1136}},
    {"landscape full HD", 1920, 1080, 1920, 1080, {603, 0, 713, 1080}},
    {"high-DPI: points half the pixels", 375, 568, 750, 1136, {0, 0, 750, 1136}},
};

class LetterboxFit : public testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, ViewportIsLargestCentredFit) {
    const FitCase& c = GetParam();
    const Letterbox box(c.windowW, c.windowH, c.pixelW, c.pixelH);
    EXPECT_EQ(box.Viewport(), c.viewport);
}

TEST_P(LetterboxFit, CanvasCornersAndCentreMapToViewport) {
    const FitCase& c = GetParam();
    const Letterbox box(c.windowW, c.windowH, c.pixelW, c.pixelH);
    const PixelRect& v = c.viewport;
    const Vec2 topLeft = box.CanvasToPixel({-375, 568});
    const Vec2 bottomRight = box.CanvasToPixel({375, -568});
    EXPECT_NEAR(topLeft.x, v.x, 0.01);
    EXPECT_NEAR(topLeft.y, v.y, 0.01);
    EXPECT_NEAR(bottomRight.x, v.x + v.w, 0.01);
    EXPECT_NEAR(bottomRight.y, v.y + v.h, 0.01);
    // The window's centre (in points) is the canvas origin, whatever the pixel density.
    const Vec2 centre = box.WindowToCanvas(c.windowW / 2.0f, c.windowH / 2.0f);
    EXPECT_NEAR(centre.x, 0, 1.0);
    EXPECT_NEAR(centre.y, 0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFit, testing::ValuesIn(kFits), [](const auto& fit) {
    std::string n = fit.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

struct PointCase {
    float windowX, windowY;
    Vec2 canvas;
};

TEST(Letterbox, WindowPointsMapToCanvasWithYUpThroughBars) {
    // 1920 x 1136 window: the canvas sits between bars of 585 px; points in the bars fall off the canvas.
    const Letterbox box(1920, 1136, 1920, 1136);
    const PointCase cases[] = {
        {585, 0, {-375, 568}}, {1335, 1136, {375, -568}}, {960, 568, {0, 0}},
        {960, 68, {0, 500}},   {635, 1136, {-325, -568}}, {100, 568, {-860, 0}},
    };
    for (const PointCase& c : cases) {
        const Vec2 p = box.WindowToCanvas(c.windowX, c.windowY);
        EXPECT_NEAR(p.x, c.canvas.x, 0.01) << c.windowX << "," << c.windowY;
        EXPECT_NEAR(p.y, c.canvas.y, 0.01) << c.windowX << "," << c.windowY;
    }
    EXPECT_TRUE(box.IsOnCanvas(box.WindowToCanvas(960, 568)));
    EXPECT_FALSE(box.IsOnCanvas(box.WindowToCanvas(100, 568)));
}

TEST(Letterbox, HighDpiWindowPointsScaleToPixelsBeforeMapping) {
    // A 2x display: events in points, drawing in pixels; the same point means the same canvas spot.
    const Letterbox dpi(375, 568, 750, 1136);
    const Letterbox plain(750, 1136, 750, 1136);
    const Vec2 a = dpi.WindowToCanvas(100, 200);
    const Vec2 b = plain.WindowToCanvas(200, 400);
    EXPECT_NEAR(a.x, b.x, 0.01);
    EXPECT_NEAR(a.y, b.y, 0.01);
    EXPECT_FLOAT_EQ(dpi.PixelsPerUnit(), 1.0f);
}

TEST(Letterbox, PixelAndCanvasMappingsAreInverse) {
    const Letterbox box(1080, 1920, 2160, 3840);
    for (Vec2 p : {Vec2{0, 0}, Vec2{-375, 568}, Vec2{123.5f, -400.25f}}) {
        const Vec2 px = box.CanvasToPixel(p);
        const Vec2 back = box.PixelToCanvas(px.x, px.y);
        EXPECT_NEAR(back.x, p.x, 0.01);
        EXPECT_NEAR(back.y, p.y, 0.01);
    }
}

}  // namespace
}  // namespace engine
