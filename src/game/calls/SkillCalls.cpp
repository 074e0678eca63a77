#include "game/calls/SkillCalls.h"

namespace Prj::Calls::Skill {

// A no-op until the skill manager exists (see the header).
void SetDisplay() {}

}  // namespace Prj::Calls::Skill
