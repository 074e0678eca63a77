#pragma once
// PNG bytes for the pictures the save store keeps (the face photo). Encoding always writes 8-bit RGBA;
// decoding accepts any PNG and gives RGBA. No picture is an empty byte string both ways.
#include <cstdint>
#include <span>
#include <vector>

#include "core/image/Image.h"

namespace core {

class PngCodec {
public:
    static std::vector<uint8_t> Encode(const Image& image);
    // Throws SaveError when the bytes are not a readable PNG.
    static Image Decode(std::span<const uint8_t> png);
};

}  // namespace core
