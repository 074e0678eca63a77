#pragma once
// The hook for muscle level-up effects. Nothing calls it and it draws nothing yet.
#include "engine/scene/Behaviour.h"

namespace Prj::UI {

class EffMgr : public engine::Behaviour {
public:
    static inline EffMgr* Inst = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void MuscleUpEff(int muscleType);
};

}  // namespace Prj::UI
