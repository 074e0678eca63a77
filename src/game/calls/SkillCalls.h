#pragma once
// Calls into the skill buttons (SkillMgr).
namespace Prj::Calls::Skill {

void SetDisplay();  // refresh every skill button
void MoveUp();      // the button row out of the way of a rising slide panel
void MoveDown();
void ResetSkill();  // ends every cool-down (the debug console)

}  // namespace Prj::Calls::Skill
