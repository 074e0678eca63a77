#pragma once
// A plain (x, y) pair for the two-component positions in the content tables.

namespace core {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr bool operator==(const Vector2&) const = default;
};

}  // namespace core
