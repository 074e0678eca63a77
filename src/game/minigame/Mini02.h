#pragma once
// The tank smash: 30 seconds of tapping. Each tap after the first takes the damage per tap (from the
// total muscle level) off the tank's 100 hit points; the tank looks damaged at 60 and badly damaged at
// 20, and a destroyed tank counts one and is replaced after 0.1 s, during which taps do nothing. The
// first tap starts the clock and does no damage.
//
// Template entry: { "class": "Mini02", "fields": { "imgGauge": …, "tScore": …, "tTime": …,
//   "gHitEff": …, "gTank": [intact, damaged, badly damaged], "gGuide": [start, time up] } }
#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace Prj::MiniGame {

class Mini02 : public engine::Behaviour {
public:
    static constexpr float kTankScale = 1.1f;  // a replaced or changed look pops in a little larger

    engine::Node* imgGauge = nullptr;
    engine::Node* tScore = nullptr;
    engine::Node* tTime = nullptr;
    int64_t lTime = 30;
    engine::Node* gHitEff = nullptr;
    std::vector<engine::Node*> gTank;
    int maxPoint = 1;
    int iHp = 100;
    std::vector<engine::Node*> gGuide;
    int iTankIdx = 0;
    bool bStart = false;
    int iCheckFrame = 0;
    bool bEff = false;

    void OnTouchStart();
    void TouchClose();
    void AniEnd() { bEff = false; }

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine GameTimer();
    engine::Routine NewTank();
    void ShowTank(int idx);
    void SetText(engine::Node* label, const std::string& value);
    engine::Tween shake_;
};

}  // namespace Prj::MiniGame
