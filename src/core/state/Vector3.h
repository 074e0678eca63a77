#pragma once
// A plain (x, y, z) triple for the positions and scales in the content tables. The engine converts it to
// its own vector type; the core layer stays free of engine headers.

namespace core {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr bool operator==(const Vector3&) const = default;
};

}  // namespace core
