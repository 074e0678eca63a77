#pragma once
// Calls into the purchases of the progression (LevelMgr). Every one does nothing when there is no
// LevelMgr; a row asks IsPresent first, so that it changes nothing else either.
namespace Prj::Calls::Level {

bool IsPresent();
// withSound false: a level after the first of a many-level purchase, which plays its sound once.
void LevelUpMental(bool withSound = true);
void LevelUpMuscle(int muscleType, bool withSound = true);  // a MUSCLE_UP value 0..8
void LevelUpSkill(int skillType);                           // a SKILL value
void SelectJob(int jobType);                                // a JOB value 0..19

}  // namespace Prj::Calls::Level
