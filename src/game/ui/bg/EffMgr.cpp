#include "game/ui/bg/EffMgr.h"

namespace Prj::UI {

void EffMgr::Awake() {
    Inst = this;
}

void EffMgr::OnDestroy() {
    if (Inst == this) Inst = nullptr;
}

void EffMgr::MuscleUpEff(int /*muscleType*/) {}

}  // namespace Prj::UI
