/*
 * Rasterizes small shapes into bitmaps and probes pixels whose colour follows from the geometry,
 * such as centres, corners and edge midpoints. The tests start from a plain filled shape and add a
 * gradient or an outline where they need one. Flat areas are compared exactly, the soft rim and
 * gradients within ranges.
 */
#include "engine/render/ShapeRasterizer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Shape Solid(ShapeKind kind, Color fill) {
    Shape s;
    s.kind = kind;
    s.fill = fill;
    return s;
}

TEST(ShapeRasterizer, CircleIsFilledInsideClearOutsideAndSoftOnItsEdge) {
    const ShapeBitmap b = RasterizeShape(Solid(ShapeKind::Circle, {1, 0, 0, 1}), 64, 64, 0, 0);
    EXPECT_EQ(b.At(32, 32), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(b.At(0, 0).a, 0);
    EXPECT_EQ(b.At(63, 63).a, 0);
    // Anti-aliasing: some pixels along the rim are neither empty nor full.
    int partial = 0;
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 64; ++y)
            if (b.At(x, y).a > 0 && b.At(x, y).a < 255) ++partial;
    // The rim of a circle 64 across is about 201 pixels long (64 x 3.14), so a thin soft edge
    // lands well inside these bounds, while a hard edge would count 0.
    EXPECT_GT(partial, 40);
    EXPECT_LT(partial, 400);
}

TEST(ShapeRasterizer, RoundedCornersAreCutWhereARectangleIsFull) {
    const ShapeBitmap rect = RasterizeShape(Solid(ShapeKind::Rect, {0, 0, 1, 1}), 100, 40, 0, 0);
    Shape rounded = Solid(ShapeKind::RoundedRect, {0, 0, 1, 1});
    const ShapeBitmap round = RasterizeShape(rounded, 100, 40, 16, 0);
    EXPECT_EQ(rect.At(0, 0).a, 255);
    EXPECT_EQ(round.At(0, 0).a, 0);
    // With radius 16 the corner arc is centred on (16, 16); the middle of pixel (2, 2) lies about
    // 19 away, so it is fully outside.
    EXPECT_EQ(round.At(2, 2).a, 0);
    EXPECT_EQ(round.At(50, 0).a, 255);  // straight edges stay crisp
    EXPECT_EQ(round.At(0, 20).a, 255);
}

TEST(ShapeRasterizer, OutlineRingSurroundsTheFill) {
    Shape s = Solid(ShapeKind::RoundedRect, {1, 1, 1, 1});
    s.outline = {0, 0, 0, 1};
    s.outlineWidth = 4;
    const ShapeBitmap b = RasterizeShape(s, 80, 80, 10, 4);
    EXPECT_EQ(b.At(40, 1), (Rgba8{0, 0, 0, 255}));         // in the ring
    EXPECT_EQ(b.At(40, 40), (Rgba8{255, 255, 255, 255}));  // inside
}

TEST(ShapeRasterizer, VerticalGradientRunsFromFillAtTopToSecondColourAtBottom) {
    Shape s = Solid(ShapeKind::Rect, {1, 0, 0, 1});
    s.gradient = Gradient{{0, 0, 1, 1}, GradientDirection::Vertical};
    const ShapeBitmap b = RasterizeShape(s, 10, 100, 0, 0);
    EXPECT_GT(b.At(5, 0).r, 245);
    EXPECT_LT(b.At(5, 0).b, 10);
    EXPECT_GT(b.At(5, 99).b, 245);
    EXPECT_NEAR(b.At(5, 50).r, 127, 4);
    s.gradient->direction = GradientDirection::Horizontal;
    const ShapeBitmap h = RasterizeShape(s, 100, 10, 0, 0);
    EXPECT_GT(h.At(0, 5).r, 245);
    EXPECT_GT(h.At(99, 5).b, 245);
}

TEST(ShapeRasterizer, TranslucentFillKeepsItsColourAndAlpha) {
    const ShapeBitmap b = RasterizeShape(Solid(ShapeKind::Ellipse, {0, 1, 0, 0.5f}), 60, 30, 0, 0);
    // 0.5 x 255 = 127.5 is stored as 128, and green stays 255 because the colour is not multiplied
    // by alpha.
    EXPECT_EQ(b.At(30, 15), (Rgba8{0, 255, 0, 128}));
    EXPECT_EQ(b.At(0, 0).a, 0);
}

}  // namespace
}  // namespace engine
