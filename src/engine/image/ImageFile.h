#pragma once
// Pictures from outside the game (a photo the player picked, a file dropped on the window): PNG, JPEG,
// BMP and GIF (its first frame), decoded to 8-bit RGBA. A file or byte string that is not a readable
// picture gives an empty picture and one log line naming it; nothing is thrown.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "core/image/Image.h"

namespace engine {

core::Image LoadImageFile(const std::filesystem::path& path);
// `label` names the bytes in the log line (a path, "dropped file").
core::Image DecodeImage(std::span<const uint8_t> bytes, std::string_view label);

struct PictureSize {
    int width = 0, height = 0;
};
// The picture's size from its header alone (PNG, JPEG, BMP, GIF, WebP), before anything is decoded:
// a limit on pixels is checked before the memory is spent. nullopt when the bytes are no picture.
std::optional<PictureSize> PictureSizeOf(std::span<const uint8_t> bytes);

// A decoder for formats of the platform's image library (WebP), tried when the built-in one cannot
// read the bytes; installed once by the program at start-up. Empty picture: it cannot either.
using FallbackDecoder = std::function<core::Image(std::span<const uint8_t> bytes)>;
void SetFallbackDecoder(FallbackDecoder decoder);

}  // namespace engine
