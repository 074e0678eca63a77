/*
 * Picks a tweeny curve and runs it from 0 to 1, giving a blend factor that callers apply to their
 * own start and end values.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>
#include <cstdint>  // tweeny's header needs it and does not include it

namespace engine {

float EaseValue(Ease ease, float t) {
    // Both ends return before a curve runs, so they are exact and progress outside the range is
    // held there. In between, InBack dips below 0 and OutBack passes 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    using e = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return e::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad:
            return e::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad:
            return e::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InCubic:
            return e::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic:
            return e::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCubic:
            return e::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::InSine:
            return e::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::OutSine:
            return e::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine:
            return e::sinusoidalInOut.run(t, 0.0f, 1.0f);
        case Ease::InBack:
            return e::backIn.run(t, 0.0f, 1.0f);
        case Ease::OutBack:
            return e::backOut.run(t, 0.0f, 1.0f);
        case Ease::OutBounce:
            return e::bounceOut.run(t, 0.0f, 1.0f);
    }
    // Reached with a value outside the enum, which then eases linearly.
    return t;
}

}  // namespace engine
