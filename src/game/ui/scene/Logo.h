#pragma once
// The lighter start-up: loads the save and opens the intro or the game scene like MainMgr, but leaves
// the frame rate alone and does not outlive its scene. A first scene carries one of the two.
//
// Template entry: { "class": "Logo" }
#include "engine/scene/Behaviour.h"

namespace Prj::Manager {

class Logo : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace Prj::Manager
