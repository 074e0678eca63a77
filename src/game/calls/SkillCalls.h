#pragma once
// Calls into the skill buttons. The skill manager is not in the build yet: this no-op is what the
// mental slide already calls, so that it needs no edit when the manager arrives. Give it its body in
// SkillCalls.cpp then.
namespace Prj::Calls::Skill {

void SetDisplay();  // refresh every skill button

}  // namespace Prj::Calls::Skill
