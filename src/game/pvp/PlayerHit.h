#pragma once
// On a fighter's moving body: the thump when two fighters meet. Each meeting reaches both bodies; the
// one whose node comes first in the scene plays it, so a hit sounds once.
//
// Template entry, on the node with the body: { "class": "PlayerHit" }
#include "engine/scene/Behaviour.h"

namespace Prj::Pvp {

class PlayerHit : public engine::Behaviour {
public:
    void OnContactBegin(const engine::Contact2D& contact) override;
};

}  // namespace Prj::Pvp
