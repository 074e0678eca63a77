#pragma once
// One row of the mini-game choice: the levels of the stat that powers the game and their total, and
// either the play button or the rest's countdown. A resting row checks its rest every second and shows
// its play button the moment the rest is over, without reopening the popup.
//
// Template entry: { "class": "MiniGameObj",
//   "fields": { "tVal": ["Val0", …, "Total"], "gBtn": "BtnPlay", "tLeftTime": "tLeftTime",
//               "gRest": "Rest" },
//   "values": { "type": 0, "muscletype": [0, 2, 3, 4, 5] } }
// gRest (optional) is the cover shown while the row rests.
#include <vector>

#include "core/bignum/T_BigInteger.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Prj::Popup {

class MiniGameObj : public engine::Behaviour {
public:
    int type = 0;
    std::vector<int> muscletype;      // MUSCLE_UP groups whose levels the row lists
    std::vector<engine::Node*> tVal;  // one label per listed group, then the total
    T_BigInteger totalVal;
    engine::Node* gBtn = nullptr;  // the play button
    engine::Node* tLeftTime = nullptr;
    engine::Node* gRest = nullptr;

    void Bind(engine::Binder& binder) override;
    void Awake() override;

private:
    engine::Routine CheckTime();
    void ShowStats();
    void ShowLeftTime();
    void ShowPlayable(bool playable);
};

}  // namespace Prj::Popup
