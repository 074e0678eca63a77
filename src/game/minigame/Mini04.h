#pragma once
// The archery: one arrow at a target. The first drag starts the 10-second clock and shows the aiming
// cursor; the cursor follows the drag plus a shake drawn each move from 0 to 200 − the mental level;
// letting go shoots, and so does the end of the clock. The arrow lands at four times the cursor's
// local position, and the ring is counted from its distance to the target's centre, 25 units a ring.
// Input waits while any popup is shown.
//
// Layout: the arrow lives in the target's space (the target picture centred on its origin, rings 25
// units apart); the cursor lives in an aiming space at the same place drawn four times larger, so the
// cursor is seen where the arrow will land. Drags are screen pixels; the cursor's local position is the
// world point of the drag × 100 off the screen point of the world origin.
//
// Template entry: { "class": "Mini04", "fields": { "gCursor": …, "gArrow": …, "gArrowIn": …,
//   "gBg": …, "gArchery": …, "gArcherys": …, "tScore": …, "iGuage": … } }
#include "engine/input/InputEvents.h"
#include "engine/math/Geometry.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Prj::MiniGame {

class Mini04 : public engine::Behaviour {
public:
    engine::Node* gCursor = nullptr;
    engine::Node* gArrow = nullptr;
    engine::Node* gArrowIn = nullptr;
    engine::Node* gBg = nullptr;
    engine::Node* gArchery = nullptr;
    engine::Node* gArcherys = nullptr;
    engine::Node* tScore = nullptr;
    engine::Node* iGuage = nullptr;
    int iSceneIdx = 0;
    bool bStart = false;
    bool bShot = false;
    float fTime = 10;
    float fFlicker = 200;
    engine::Vec3 _centerScreenPoint;

    engine::Vec3 toWorldPoint(engine::Vec2 screenPoint) const;
    engine::Vec3 toWorldVector(engine::Vec2 screenVector) const;

    void OnDragStart(const engine::TouchEvent& e);
    void OnDragMove(const engine::TouchEvent& e);
    void OnDragEnd(const engine::TouchEvent& e);

    void Bind(engine::Binder& binder) override;
    void Start() override;

private:
    engine::Routine GameTimer();
    engine::Routine Shoot();
    void StartShoot();
};

}  // namespace Prj::MiniGame
