#pragma once
// Calls into the character (CharacterMgr). Every one does nothing when the scene has no character.
namespace Prj::Calls::Character {

void MuscleLevelUp(int muscleType);  // a bought level: the body part grows (not the first build)
void SetJob();                       // the outfit of GLOBAL's job
void SetHairColor();
void SetSkinColor();
void PlayAni(bool bPlay);
void SetFeverAction(bool bStart);
// Out of the way of a rising slide panel, and back.
void MoveUp();
void MoveDown();

}  // namespace Prj::Calls::Character
