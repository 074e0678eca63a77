#pragma once
// The punch machine: a cursor runs along a bar; the first tap starts it, the second fixes the power
// (the gauge stops where the cursor was), the third lands the punch, graded by where the cursor then is
// on the bar (MiniScore::PunchGrade; the gold mark is the best place). A player who never lands the
// punch gets it when the cursor comes back to the left end. The score scales the upper body's levels by
// power and grade.
//
// The cursor moves 0.01 of the bar per step at 60 steps a second, whatever the frame rate, so it takes
// 100 steps (1.67 s) from one end to the other.
//
// Template entry: { "class": "Mini01", "fields": { "imgGauge1": …, "tScore": …, "gCursor": …,
//   "aniMeat": …, "gGuide": [start, running, punch], "gHitEff": … } }
#include <vector>

#include "core/bignum/T_BigInteger.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Prj::MiniGame {

class Mini01 : public engine::Behaviour {
public:
    static constexpr float kStepSeconds = 1.0f / 60.0f;

    engine::Node* imgGauge1 = nullptr;
    engine::Node* tScore = nullptr;
    engine::Node* gCursor = nullptr;
    engine::Node* aniMeat = nullptr;
    std::vector<engine::Node*> gGuide;
    engine::Node* gHitEff = nullptr;

    int iStep = 0;  // 0 power tap, 1 punch tap, 2 punch on its way, 3 scored
    int iDir = 0;   // 0 up, 1 down
    float fX = 0;
    float point1 = 0;
    float point2 = 0;
    T_BigInteger maxPoint;
    T_BigInteger curPoint;
    bool bStart = false;

    void OnTouchStart();
    void TouchClose();

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CursorStep();
    void ShowGuide(int idx);
    void Score();
    engine::Routine Punch();
    double stepTime_ = 0;  // scaled seconds not yet turned into cursor steps
};

}  // namespace Prj::MiniGame
