// WebP pictures, which the built-in decoder cannot read, through SDL2_image once it is installed as the
// fallback; their size is read from the header before decoding.
#include <gtest/gtest.h>

#include <vector>

#include "engine/image/ImageFile.h"
#include "platform/image/SdlImageDecoder.h"

namespace engine {
namespace {

// A lossless 1 x 1 WebP.
const std::vector<uint8_t> kWebp1x1 = {'R',  'I',  'F',  'F',  0x1a, 0,    0,    0,    'W',  'E', 'B', 'P',
                                       'V',  'P',  '8',  'L',  0x0d, 0,    0,    0,    0x2f, 0,   0,   0,
                                       0x10, 0x07, 0x10, 0x11, 0x11, 0x88, 0x88, 0xfe, 0x07, 0};

TEST(SdlImageDecoder, ReadsAWebpPictureTheBuiltInDecoderCannot) {
    const std::optional<PictureSize> size = PictureSizeOf(kWebp1x1);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 1);
    EXPECT_EQ(size->height, 1);
    SetFallbackDecoder({});
    EXPECT_TRUE(DecodeImage(kWebp1x1, "webp").IsEmpty());
    InstallSdlImageDecoder();
    const core::Image image = DecodeImage(kWebp1x1, "webp");
    EXPECT_EQ(image.width, 1);
    EXPECT_EQ(image.height, 1);
    EXPECT_TRUE(image.IsConsistent());
    SetFallbackDecoder({});
}

}  // namespace
}  // namespace engine
