#pragma once
// The small value types of the engine: points, rectangles, a rotation about z kept as a quaternion, and
// the 2D affine transform in which the scene graph is composed. Plain data with inline arithmetic.
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    static constexpr Vec3 One() { return {1, 1, 1}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline constexpr float kPi = 3.14159265358979323846f;

// A rotation about the z axis only, stored as the unit quaternion (0, 0, sin(a/2), cos(a/2)) so that
// "the z component of the rotation" reads as it does in the rules.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    static Quat FromAngle(float degrees) {
        float half = degrees * kPi / 360.0f;
        return {0, 0, std::sin(half), std::cos(half)};
    }
    // Angle about z in degrees, in (-180, 180].
    float Angle() const { return std::atan2(z, w) * 360.0f / kPi; }
    constexpr bool operator==(const Quat&) const = default;
};

// Axis-aligned rectangle by its lower-left corner and size (y up).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr float Left() const { return x; }
    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y; }
    constexpr float Top() const { return y + h; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr bool IsEmpty() const { return w <= 0 || h <= 0; }
    Rect Intersect(const Rect& o) const {
        float l = std::fmax(x, o.x), b = std::fmax(y, o.y);
        float r = std::fmin(x + w, o.x + o.w), t = std::fmin(y + h, o.y + o.h);
        return {l, b, std::fmax(0.0f, r - l), std::fmax(0.0f, t - b)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

// p' = (a*x + c*y + tx, b*x + d*y + ty): maps a node's local units to its parent's (or to the canvas).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Scale(float s) { return {s, 0, 0, s, 0, 0}; }
    // Translate, then rotate, then scale (the usual node order: scale first).
    static Affine2 Trs(Vec2 t, float angleDegrees, Vec2 s) {
        float r = angleDegrees * kPi / 180.0f, cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this * o: apply o first, then this.
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine2 Inverse() const {
        float det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, -tx, -ty};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Length of a unit x / y vector after the transform: how much the node is scaled on screen.
    float ScaleX() const { return std::sqrt(a * a + b * b); }
    float ScaleY() const { return std::sqrt(c * c + d * d); }
    float AngleDegrees() const { return std::atan2(b, a) * 180.0f / kPi; }
};

}  // namespace engine
