#pragma once
// Pictures from outside the game (a photo the player picked, a file dropped on the window): PNG, JPEG,
// BMP and GIF (its first frame), decoded to 8-bit RGBA. A file or byte string that is not a readable
// picture gives an empty picture and one log line naming it; nothing is thrown.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include "core/image/Image.h"

namespace engine {

core::Image LoadImageFile(const std::filesystem::path& path);
// `label` names the bytes in the log line (a path, "dropped file").
core::Image DecodeImage(std::span<const uint8_t> bytes, std::string_view label);

}  // namespace engine
