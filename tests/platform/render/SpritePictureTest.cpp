// Sprites that show pictures made at run time (a capture, a photo), drawn off-screen and read back by
// pixel: the picture covers the node's rectangle, the round cut removes the corners, and a capture of
// the canvas shows again as it was captured. The round cut is written to
// render-test-output/sprite_picture_circle.png in the test's working directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "platform/render/OffscreenRenderer.h"

namespace engine {
namespace {

// A picture of `w` x `h` pixels, left half `left`, right half `right`.
std::shared_ptr<const core::Image> TwoHalves(int w, int h, Rgba8 left, Rgba8 right) {
    auto image = std::make_shared<core::Image>();
    image->width = w;
    image->height = h;
    image->rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba8 c = x < w / 2 ? left : right;
            uint8_t* p = &image->rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return image;
}

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};

class SpritePicture : public testing::Test {
protected:
    SpritePicture() {
        canvas_.SetBackground(Color::Black());
        engine_.SetRenderBackend(&canvas_);
    }
    Node* PictureNode(std::shared_ptr<const core::Image> image, Vec2 size,
                      SpriteMask mask = SpriteMask::None) {
        Node* n = engine_.CreateNode("Picture");
        n->size = size;
        n->sprite = Sprite{.image = std::move(image), .mask = mask};
        return n;
    }
    Rgba8 At(float x, float y) {
        const Vec2 p = canvas_.letterbox().CanvasToPixel({x, y});
        return canvas_.PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    Engine engine_;
    OffscreenRenderer canvas_;
};

TEST_F(SpritePicture, CoversTheNodeRectangleStretched) {
    PictureNode(TwoHalves(4, 2, kRed, kBlue), {300, 100});
    engine_.Step(0.02f);
    EXPECT_EQ(At(-120, 0), kRed);
    EXPECT_EQ(At(120, 0), kBlue);
    EXPECT_EQ(At(-120, 45), kRed);  // stretched to the full height
    EXPECT_EQ(At(0, 60), kBlack);   // just above the rectangle
    EXPECT_EQ(At(160, 0), kBlack);  // just right of it
}

TEST_F(SpritePicture, CircleMaskShowsOnlyTheRoundCut) {
    Node* n = PictureNode(TwoHalves(64, 64, kRed, kRed), {200, 200}, SpriteMask::Circle);
    engine_.Step(0.02f);
    std::filesystem::create_directories("render-test-output");  // for people to look at
    canvas_.SavePng("render-test-output/sprite_picture_circle.png", Rect{-150, -150, 300, 300});
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(0, 95), kRed);  // inside the rim, on an axis
    EXPECT_EQ(At(-95, 0), kRed);
    EXPECT_EQ(At(90, 90), kBlack);  // the corners are cut away
    EXPECT_EQ(At(-90, -90), kBlack);
    // The same picture without the mask keeps its corners: the cut is the sprite's, not the picture's.
    n->sprite->mask = SpriteMask::None;
    engine_.Step(0.02f);
    EXPECT_EQ(At(90, 90), kRed);
}

TEST_F(SpritePicture, ACaptureShowsAgainAsItWasCaptured) {
    Node* source = PictureNode(TwoHalves(2, 2, kRed, kBlue), {200, 100});
    engine_.Step(0.02f);
    const core::Image shot = canvas_.CaptureImage(Rect{-100, -50, 200, 100});
    ASSERT_EQ(shot.width, 200);
    ASSERT_EQ(shot.height, 100);
    EXPECT_EQ(shot.rgba[0], 255);                        // top-left pixel is red
    EXPECT_EQ(shot.rgba[(100 * 200 - 1) * 4 + 2], 255);  // bottom-right pixel is blue
    engine_.Destroy(source);
    PictureNode(std::make_shared<const core::Image>(shot), {200, 100});
    engine_.Step(0.02f);
    EXPECT_EQ(canvas_.CaptureImage(Rect{-100, -50, 200, 100}), shot);
}

TEST_F(SpritePicture, ClonesShareThePictureAndEmptyPicturesDrawNothing) {
    Node* source = PictureNode(TwoHalves(4, 4, kBlue, kBlue), {100, 100}, SpriteMask::Circle);
    Node* copy = engine_.Clone(*source);
    copy->localPosition = {200, 0, 0};
    PictureNode(std::make_shared<const core::Image>(), {100, 100})->localPosition = {-200, 0, 0};
    engine_.Step(0.02f);
    EXPECT_EQ(copy->sprite->image, source->sprite->image);
    EXPECT_EQ(copy->sprite->mask, SpriteMask::Circle);
    EXPECT_EQ(At(200, 0), kBlue);
    EXPECT_EQ(At(-200, 0), kBlack);
}

}  // namespace
}  // namespace engine
