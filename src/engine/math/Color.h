#pragma once
// An RGBA colour with float channels in 0..1, as the renderer and the fades use it.
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
    // "#RRGGBB" or "#RRGGBBAA"; nothing on other text.
    static std::optional<Color> Parse(std::string_view text);
};

}  // namespace engine
