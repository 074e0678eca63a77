#include "game/ui/bg/EffMgr.h"

namespace Prj::UI {

void EffMgr::MuscleUpEff(int /*muscleType*/) {}

}  // namespace Prj::UI
