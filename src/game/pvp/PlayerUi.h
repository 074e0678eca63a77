#pragma once
// One player's badge under the arena: ready, the own-player mark, shot, out, winner.
//
// Template entry: { "class": "PlayerUi", "fields": { "gState": [ready, mine, completed, dead, result],
//   "tGrade": …, "imgIcon": … } }
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Prj::Pvp {

class PlayerUi : public engine::Behaviour {
public:
    std::vector<engine::Node*> gState;
    engine::Node* tGrade = nullptr;
    engine::Node* imgIcon = nullptr;

    void Init() {}
    // Shows the state's look (DEFINE::PLAYER_STATE), and the own-player mark when `bMyball`.
    void SetState(int iState, bool bMyball);

    void Bind(engine::Binder& binder) override;
};

}  // namespace Prj::Pvp
