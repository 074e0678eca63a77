#pragma once
// The hook for muscle level-up effects. Nothing calls it and it draws nothing yet.
#include "engine/scene/SceneSingleton.h"

namespace Prj::UI {

class EffMgr : public engine::SceneSingleton<EffMgr> {
public:
    void MuscleUpEff(int muscleType);
};

}  // namespace Prj::UI
