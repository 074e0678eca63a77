#pragma once
// Start-up of the first scene: keeps its object for the whole process, asks for 60 frames per second,
// loads the save into GLOBAL and, once the load has ended, opens the intro on a first start or the game
// scene otherwise. The save store (DataMgr) must exist when it starts (DataMgrHost on the same scene).
//
// Template entry: { "class": "MainMgr" }
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Prj::Manager {

class MainMgr : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace Prj::Manager
