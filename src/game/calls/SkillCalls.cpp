/*
 * Reaches the skill buttons through SkillMgr::Inst; callers such as the debug console need no
 * check for a scene without them.
 */
#include "game/calls/SkillCalls.h"

#include "game/skill/SkillMgr.h"

namespace Prj::Calls::Skill {

using Prj::Skill::SkillMgr;

void SetDisplay() {
    if (SkillMgr::Inst) SkillMgr::Inst->SetDisplay();
}

void MoveUp() {
    if (SkillMgr::Inst) SkillMgr::Inst->MoveUp();
}

void MoveDown() {
    if (SkillMgr::Inst) SkillMgr::Inst->MoveDown();
}

void ResetSkill() {
    if (SkillMgr::Inst) SkillMgr::Inst->ResetSkill();
}

}  // namespace Prj::Calls::Skill
