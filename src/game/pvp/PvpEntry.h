#pragma once
// The way into PvP: a button in the mini-game choice popup (TouchPvp) that changes to the PvP scene.
#include "engine/scene/Behaviour.h"

namespace Prj::Pvp {

class PvpEntry : public engine::Behaviour {
public:
    void TouchPvp();
    void Awake() override;
};

}  // namespace Prj::Pvp
