#pragma once
// Turns drags on the PvP screen into aiming: drag start shows the arrow, moves turn and stretch it,
// the release aims (PvpMgr). Screen drags become world vectors through the scene camera. Nothing
// happens while a popup is shown; the handlers go with the scene.
#include "engine/math/Geometry.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
struct TouchEvent;
}  // namespace engine

namespace Prj::Pvp {

class PvpMgr;

class PvpTouchMgr : public engine::Behaviour {
public:
    engine::Camera* screenCamera = nullptr;
    PvpMgr* _logic = nullptr;
    engine::Vec3 _centerScreenPoint;

    engine::Vec3 toWorldPoint(engine::Vec2 screenPoint) const;
    engine::Vec2 toWorldVector(engine::Vec2 screenVector) const;

    void Bind(engine::Binder& binder) override;
    void Awake() override;

private:
    void OnTouchStart(const engine::TouchEvent& e);
    void OnDrag(const engine::TouchEvent& e, int phase);  // 0 start, 1 move, 2 end
    PvpMgr* Logic() const;
};

}  // namespace Prj::Pvp
