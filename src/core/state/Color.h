#pragma once
// An RGBA colour with channels as fractions 0-1, as the sprites are tinted.
#include <cstdint>

namespace core {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // The colour tables are written in 8-bit channels, as an artist picks them.
    static constexpr Color FromRgb255(uint8_t r8, uint8_t g8, uint8_t b8) {
        return Color{r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, 1.0f};
    }

    constexpr bool operator==(const Color&) const = default;
};

}  // namespace core
