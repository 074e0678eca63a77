// The round cut on a picture's pixels: what stays, what goes, and the soft rim between.
#include <gtest/gtest.h>

#include "engine/image/CircleMask.h"

namespace engine {
namespace {

core::Image Opaque(int w, int h) {
    return core::Image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 255)};
}
uint8_t AlphaAt(const core::Image& image, int x, int y) {
    return image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3];
}

TEST(CircleMask, KeepsTheCentreClearsTheCornersAndLeavesColours) {
    core::Image image = Opaque(20, 20);
    ApplyCircleMask(image);
    EXPECT_EQ(AlphaAt(image, 10, 10), 255);
    EXPECT_GT(AlphaAt(image, 0, 10), 240);  // the rim touches the middle of each side
    EXPECT_EQ(AlphaAt(image, 0, 0), 0);
    EXPECT_EQ(AlphaAt(image, 19, 19), 0);
    EXPECT_EQ(AlphaAt(image, 19, 0), 0);
    EXPECT_EQ(image.rgba[0], 255);  // colour channels are untouched
    // Symmetric about both axes.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            ASSERT_EQ(AlphaAt(image, x, y), AlphaAt(image, 19 - x, y)) << x << "," << y;
            ASSERT_EQ(AlphaAt(image, x, y), AlphaAt(image, x, 19 - y)) << x << "," << y;
        }
}

TEST(CircleMask, RimIsSoftAndCutsAlreadyTransparentPixelsNoFurther) {
    core::Image image = Opaque(100, 100);
    image.rgba[(50 * 100 + 50) * 4 + 3] = 40;  // a half-transparent pixel in the middle
    ApplyCircleMask(image);
    EXPECT_EQ(AlphaAt(image, 50, 50), 40);
    int partial = 0;
    for (int x = 0; x < 100; ++x) {
        const uint8_t a = AlphaAt(image, x, 15);  // a row crossing the rim twice
        if (a > 0 && a < 255) ++partial;
    }
    EXPECT_GE(partial, 2);
}

TEST(CircleMask, WidePictureKeepsTheLargestCentredCircle) {
    core::Image image = Opaque(40, 10);
    ApplyCircleMask(image);
    EXPECT_EQ(AlphaAt(image, 20, 5), 255);
    EXPECT_GT(AlphaAt(image, 20, 0), 240);  // the circle spans the full height
    EXPECT_EQ(AlphaAt(image, 12, 5), 0);    // ... and only the middle of the width
    EXPECT_EQ(AlphaAt(image, 28, 5), 0);
    EXPECT_EQ(AlphaAt(image, 0, 5), 0);
}

TEST(CircleMask, EmptyPictureStaysEmpty) {
    core::Image image;
    ApplyCircleMask(image);
    EXPECT_TRUE(image.IsEmpty());
}

}  // namespace
}  // namespace engine
