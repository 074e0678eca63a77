#pragma once
// The ball kick: an arrow swings (its scene animation); the first touch shows the kick hint and the
// next one kicks at the arrow's angle. Leg strength sets the flight's tier (time, arc height, landing
// x), the angle scales the landing and the arc, and the distance in metres is read from where the ball
// lands: (local x + 380) / 10.
//
// The flight view draws the ball's local units 0.9 wide and 4 high (its child picture is scaled back),
// so that the whole field from 0 m to 76 m fits the screen and the arc reads as a flight.
//
// Template entry: { "class": "Mini03", "fields": { "gScene": [kick view, flight view], "gHitEff": …,
//   "gGuide": [start, kick], "gBall1": …, "gBall2": …, "gArrow": …, "tScore": … } }
// Scene-authored tweens are the animator states named "Play" on a node and its children.
#include <vector>

#include "core/bignum/T_BigInteger.h"
#include "engine/math/Geometry.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Prj::MiniGame {

class Mini03 : public engine::Behaviour {
public:
    std::vector<engine::Node*> gScene;
    engine::Node* gHitEff = nullptr;
    std::vector<engine::Node*> gGuide;
    engine::Node* gBall1 = nullptr;
    engine::Node* gBall2 = nullptr;
    engine::Node* gArrow = nullptr;
    engine::Node* tScore = nullptr;
    int iSceneIdx = 0;
    float fAngle = 0;
    float fAniTime = 0;
    engine::Vec2 ballPosition;
    T_BigInteger maxPoint;
    float fJumpPower = 0;
    bool bStart = false;

    void OnTouchStart();
    void AniEnd();

    void Bind(engine::Binder& binder) override;
    void Start() override;

private:
    engine::Routine GoNext();
    engine::Routine ShowPopup();
};

}  // namespace Prj::MiniGame
