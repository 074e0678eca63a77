// The painter drawn off-screen with the software renderer: colours, alpha, fills, clipping and texts in
// every script, read back pixel by pixel.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "core/log/Log.h"
#include "platform/render/OffscreenRenderer.h"

namespace engine {
namespace {

// Draws shapes, sprites and texts with the painter into an off-screen canvas and judges the result
// by single pixels, counts of dark pixels, saved files and log lines. A test calls Begin, draws
// through P() or DrawLine, and calls End before it reads anything back. Positions are canvas
// points with the origin in the middle and y upwards. Each test gets a new canvas, so fonts and
// cached texts do not carry over from one to the next.
class PainterTest : public testing::Test {
protected:
    void Begin(Color background = Color::White()) {
        canvas_.painter().BeginFrame(canvas_.letterbox(), background);
    }
    void End() { canvas_.painter().EndFrame(); }
    Painter& P() { return canvas_.painter(); }
    // Canvas point to the pixel of the off-screen canvas (origin top-left).
    Rgba8 At(float x, float y) {
        // The canvas has one pixel per unit and is 750 x 1136, so (0, 0) is pixel (375, 568) and a
        // larger y is a smaller pixel row.
        const Vec2 p = canvas_.letterbox().CanvasToPixel({x, y});
        return canvas_.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Pixels of a canvas rectangle darker than `threshold` (0..255 of the green channel).
    int DarkPixels(const Rect& r, int threshold = 128) {
        int n = 0;
        for (int y = static_cast<int>(r.Bottom()); y < static_cast<int>(r.Top()); ++y)
            for (int x = static_cast<int>(r.Left()); x < static_cast<int>(r.Right()); ++x)
                if (At(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f).g < threshold) ++n;
        return n;
    }
    void DrawLine(const char* text, float y, const char* font = "Default") {
        Text t;
        t.value = text;
        t.font = font;
        t.size = 40;
        t.color = Color::Black();
        // The rectangle is centred on the origin, so `y` is the middle of the line and its box
        // reaches 30 units above and below.
        P().DrawText(t, Rect{-350, -30, 700, 60}, Affine2::Translation({0, y}), 1);
    }

    OffscreenRenderer canvas_;
};

TEST_F(PainterTest, RectangleShowsItsColourAndAlphaBlendsOverTheBackground) {
    Begin(Color::Black());
    Shape red;
    red.fill = {1, 0, 0, 1};
    P().DrawShape(red, Rect{-50, -50, 100, 100}, Affine2::Translation({-200, 0}), 1);
    Shape white;
    white.fill = Color::White();
    // White at half opacity over black gives 255 * 0.5, about 128; the tolerance of 3 leaves room
    // for rounding.
    P().DrawShape(white, Rect{-50, -50, 100, 100}, Affine2::Translation({200, 0}), 0.5f);
    End();
    EXPECT_EQ(At(-200, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(At(-200, 60).r, 0);  // just outside
    const Rgba8 half = At(200, 0);
    EXPECT_NEAR(half.r, 128, 3);
    EXPECT_NEAR(half.g, 128, 3);
}

TEST_F(PainterTest, RotatedRoundedRectangleCoversItsRotatedArea) {
    Begin(Color::White());
    Shape s;
    s.kind = ShapeKind::RoundedRect;
    s.fill = {0, 0, 1, 1};
    s.cornerRadius = 10;
    // A 300 x 40 bar turned 90 degrees stands upright.
    P().DrawShape(s, Rect{-150, -20, 300, 40}, Affine2::Trs({0, 0}, 90, {1, 1}), 1);
    End();
    EXPECT_EQ(At(0, 120).b, 255);
    EXPECT_LT(At(0, 120).r, 10);
    // This point lies in the bar as it was before turning. Afterwards the bar covers only x -20 to
    // 20 and y -150 to 150.
    EXPECT_EQ(At(120, 0), (Rgba8{255, 255, 255, 255}));
}

TEST_F(PainterTest, HorizontalAndRadialFillsShowOnlyTheirPart) {
    Begin(Color::White());
    Shape s;
    s.fill = Color::Black();
    ImageFill half{0.5f, FillMethod::Horizontal, false};
    // The bar spans x -100 to 100, so half of it ends at x = 0, between the two points probed
    // below.
    P().DrawShape(s, Rect{-100, -20, 200, 40}, Affine2::Translation({0, 300}), 1, &half);
    Shape disc;
    disc.kind = ShapeKind::Circle;
    disc.fill = Color::Black();
    ImageFill quarter{0.25f, FillMethod::Radial, false};
    // The disc's centre is (0, -100) and its radius 100. The probes lie 40 units from the centre
    // in each axis, about 57 away, so a full disc would cover them all.
    P().DrawShape(disc, Rect{-100, -100, 200, 200}, Affine2::Translation({0, -100}), 1, &quarter);
    End();
    EXPECT_LT(At(-50, 300).g, 20);  // left half filled
    EXPECT_GT(At(50, 300).g, 235);  // right half not
    // Clockwise from the top: a quarter is the upper right quadrant only.
    EXPECT_LT(At(40, -60).g, 20);
    EXPECT_GT(At(-40, -60).g, 235);
    EXPECT_GT(At(40, -140).g, 235);
}

TEST_F(PainterTest, ClipKeepsDrawingInsideTheRectangle) {
    Begin(Color::White());
    const Rect clip{-50, -50, 100, 100};
    P().SetClip(&clip);
    Shape s;
    s.fill = Color::Black();
    // Without the clip this square would reach 200 units each way and blacken the probes at (0,
    // 80) and (-80, 0).
    P().DrawShape(s, Rect{-200, -200, 400, 400}, Affine2{}, 1);
    P().SetClip(nullptr);
    End();
    EXPECT_LT(At(0, 0).g, 10);
    EXPECT_GT(At(0, 80).g, 245);
    EXPECT_GT(At(-80, 0).g, 245);
}

TEST_F(PainterTest, EveryLanguageOfTheGameDrawsVisibleGlyphs) {
    Begin(Color::White());
    const char* lines[] = {"안녕하세요", "Hello", "Größe", "こんにちは", "Привет"};
    for (int i = 0; i < 5; ++i) DrawLine(lines[i], 400.0f - static_cast<float>(i) * 100.0f);
    End();
    for (int i = 0; i < 5; ++i) {
        const float y = 400.0f - static_cast<float>(i) * 100.0f;
        // Lines are 100 units apart and the counted band is 60 high, so no line adds to another's
        // count. Missing-glyph boxes would count as dark too; the next test checks the faces.
        EXPECT_GT(DarkPixels(Rect{-200, y - 30, 400, 60}), 150) << lines[i];
    }
    std::filesystem::create_directories("render-test-output");
    canvas_.SavePng("render-test-output/painter_languages.png");
}

TEST_F(PainterTest, HangulAndKanaUseTheCjkFacesNotTheLatinOne) {
    // The Latin face has no Hangul or Kana: drawn with it they would come out as missing-glyph boxes.
    FontManager& fonts = P().Fonts();
    // The face depends on the text as well as on the font name: "Default" leads to different files
    // for Hangul, Kana and Cyrillic.
    EXPECT_NE(fonts.FaceFor("Default", "안녕").find("NotoSansCJK"), std::string::npos);
    EXPECT_NE(fonts.FaceFor("Default", "こんにちは").find("NotoSansCJK"), std::string::npos);
    EXPECT_NE(fonts.FaceFor("Default", "안녕"), fonts.FaceFor("Default", "こんにちは"));  // KR and JP forms
    EXPECT_NE(fonts.FaceFor("Default", "Привет").find("DejaVuSans"), std::string::npos);
    EXPECT_NE(fonts.FaceFor("Bold", "Hello").find("Bold"), std::string::npos);
}

TEST_F(PainterTest, UnknownFontFallsBackToTheDefaultWithOneLogLine) {
    core::LogCapture log;
    Begin(Color::White());
    DrawLine("Hello", 0, "NoSuchFont");
    DrawLine("Hello again", 100, "NoSuchFont");
    End();
    // Covers only the first line; the second is drawn 100 units higher.
    EXPECT_GT(DarkPixels(Rect{-100, -30, 200, 60}), 50);
    EXPECT_EQ(log.Count("unknown font NoSuchFont"), 1u);
}

TEST_F(PainterTest, MissingSpriteDrawsNothingAndLogsOnce) {
    core::LogCapture log;
    Begin(Color::White());
    Sprite s;
    s.path = "NoSuchFolder/nothing.svg";
    P().DrawSprite(s, Rect{-50, -50, 100, 100}, Affine2{}, 1);
    // The second draw must neither log again nor leave a mark.
    P().DrawSprite(s, Rect{-50, -50, 100, 100}, Affine2{}, 1);
    End();
    EXPECT_EQ(At(0, 0), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(log.Count("nothing.svg"), 1u);
}

TEST_F(PainterTest, TextRunsAreCachedUntilUnusedForAWhile) {
    for (int frame = 0; frame < 3; ++frame) {
        Begin();
        DrawLine("Cached", 0);
        End();
    }
    // Three frames with the same text share one run.
    EXPECT_EQ(P().Fonts().CachedRuns(), 1u);
    // Nothing draws the text in these frames, so the run goes unused until it is dropped.
    for (int frame = 0; frame < 400; ++frame) {
        Begin();
        End();
    }
    EXPECT_EQ(P().Fonts().CachedRuns(), 0u);
}

TEST_F(PainterTest, SavePngWritesTheWholeCanvasOrARectangleOfIt) {
    Begin(Color{0, 0.5f, 0, 1});
    End();
    std::filesystem::create_directories("render-test-output");
    ASSERT_TRUE(canvas_.SavePng("render-test-output/whole.png"));
    ASSERT_TRUE(canvas_.SavePng("render-test-output/part.png", Rect{-100, 0, 200, 50}));
    SDL_Surface* whole = IMG_Load("render-test-output/whole.png");
    SDL_Surface* part = IMG_Load("render-test-output/part.png");
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(whole->w, 750);
    EXPECT_EQ(whole->h, 1136);
    EXPECT_EQ(part->w, 200);
    EXPECT_EQ(part->h, 50);
    // IMG_Load hands the surface to the caller, who has to free it.
    SDL_FreeSurface(whole);
    SDL_FreeSurface(part);
    core::LogCapture log;
    // The canvas ends at x = 375 and y = 568, so this rectangle lies wholly outside: the save
    // returns false and logs the file name.
    EXPECT_FALSE(canvas_.SavePng("render-test-output/none.png", Rect{1000, 1000, 10, 10}));
    EXPECT_TRUE(log.Contains("none.png"));
}

}  // namespace
}  // namespace engine
