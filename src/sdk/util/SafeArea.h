#pragma once
// Shifts its panel away from the screen's unsafe top strip (display cut-outs), once, when it wakes:
// by half the strip, down for a top panel (`_top`), up otherwise. The strip is the screen's height
// minus the top of its safe area, both as the platform tells the camera; the desktop has no cut-out, so
// panels keep their place there.
#include "engine/math/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace Tarvik::Util {

class SafeArea : public engine::Behaviour {
public:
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
