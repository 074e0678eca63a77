// Pictures read from files the player brings (a picked photo): the formats a phone or a desktop gives,
// and what a file that is not a picture does.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/log/Log.h"
#include "engine/image/ImageFile.h"

namespace engine {
namespace {

class ImageFile : public testing::Test {
protected:
    ImageFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "harnok-image-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        // A 4 x 2 picture: red, green, blue, half-transparent white; then the same row again.
        const uint8_t row[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
        picture_ = core::Image{4, 2, {}};
        for (int i = 0; i < 2; ++i) picture_.rgba.insert(picture_.rgba.end(), std::begin(row), std::end(row));
    }
    ~ImageFile() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path Path(const char* name) const { return dir_ / name; }

    std::filesystem::path dir_;
    core::Image picture_;
};

TEST_F(ImageFile, PngReadsBackExactlyWithItsTransparency) {
    ASSERT_TRUE(stbi_write_png(Path("photo.png").c_str(), 4, 2, 4, picture_.rgba.data(), 16));
    EXPECT_EQ(LoadImageFile(Path("photo.png")), picture_);
}

TEST_F(ImageFile, JpegReadsAsOpaqueRgbaOfAboutTheSameColours) {
    // A flat 16 x 16 orange: JPEG keeps flat colours nearly exactly.
    const core::Image orange{16, 16, [] {
                                 std::vector<uint8_t> px;
                                 for (int i = 0; i < 256; ++i) px.insert(px.end(), {240, 140, 20, 255});
                                 return px;
                             }()};
    ASSERT_TRUE(stbi_write_jpg(Path("photo.jpg").c_str(), 16, 16, 4, orange.rgba.data(), 95));
    const core::Image read = LoadImageFile(Path("photo.jpg"));
    ASSERT_EQ(read.width, 16);
    ASSERT_EQ(read.height, 16);
    ASSERT_TRUE(read.IsConsistent());
    EXPECT_NEAR(read.rgba[0], 240, 6);
    EXPECT_NEAR(read.rgba[1], 140, 6);
    EXPECT_NEAR(read.rgba[2], 20, 6);
    EXPECT_EQ(read.rgba[3], 255);
}

TEST_F(ImageFile, WhatIsNotAPictureIsOneLogLineAndAnEmptyPicture) {
    std::ofstream(Path("notes.png")) << "not a picture";
    std::ofstream(Path("empty.png"));
    const std::filesystem::path cases[] = {Path("notes.png"), Path("empty.png"), Path("missing.png")};
    for (const auto& path : cases) {
        core::LogCapture log;
        EXPECT_TRUE(LoadImageFile(path).IsEmpty()) << path;
        EXPECT_EQ(log.Count(path.string()), 1u) << path;
    }
}

}  // namespace
}  // namespace engine
