#pragma once
// Shifts its panel away from the screen's unsafe top strip (display cut-outs), once, when it wakes:
// by half the strip, down for a top panel (`_top`), up otherwise. The screen's safe area is told by the
// platform layer (Screen); the desktop has no cut-out, so panels keep their place there.
#include "engine/math/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace Tarvik::Util {

struct ScreenArea {
    float height = 1136;       // screen height in pixels
    float safeTopEdge = 1136;  // y maximum of the safe-area rectangle, in pixels
};

class SafeArea : public engine::Behaviour {
public:
    using ScreenArea = Tarvik::Util::ScreenArea;
    static inline ScreenArea Screen{};

    bool _top = false;

    void Bind(engine::Binder& binder) override;
    void Awake() override;

    engine::Vec3 lastSafeArea() const { return _lastSafeArea; }

private:
    engine::Vec3 _lastSafeArea{};
};

}  // namespace Tarvik::Util

namespace Quellin::util {
// The game's own copy behaves the same.
class SafeArea final : public Tarvik::Util::SafeArea {};
}  // namespace Quellin::util
