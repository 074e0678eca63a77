#pragma once
// Easing curves for tweens (from Debian's tweeny). OutQuad is the default: smooth, no overshoot.

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t in [0, 1]; 0 maps to 0 and 1 to 1 for every curve.
float EaseValue(Ease ease, float t);

}  // namespace engine
