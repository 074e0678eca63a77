#pragma once
// A picture made at run time (a screen capture, a picked photo): 8-bit RGBA pixels, rows top to bottom,
// no padding. Empty means "no picture". The game state holds them, a sprite shows one (the renderer
// makes the texture) and the save store writes it as it is. It sits under every layer, beside the log.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace core {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    bool IsEmpty() const { return width <= 0 || height <= 0 || rgba.empty(); }
    // A picture whose buffer does not match its size is a programming error of whoever built it.
    bool IsConsistent() const {
        return width >= 0 && height >= 0 &&
               rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4u;
    }

    bool operator==(const Image&) const = default;
};

}  // namespace core
