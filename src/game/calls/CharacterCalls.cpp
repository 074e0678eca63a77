/*
 * Relays changes of looks, animation and position to the character on screen, looking up
 * CharacterMgr::Inst at each call, so no pointer is held across a scene change.
 */
#include "game/calls/CharacterCalls.h"

#include "game/ui/character/CharacterMgr.h"

namespace Prj::Calls::Character {

using Prj::UI::CharacterMgr;

// The second argument is fixed to false, so callers of this function cannot ask for the first
// build.
void MuscleLevelUp(int muscleType) {
    if (CharacterMgr::Inst) CharacterMgr::Inst->MuscleLevelUp(muscleType, false);
}

void SetJob() {
    if (CharacterMgr::Inst) CharacterMgr::Inst->SetJob();
}

void SetHairColor() {
    if (CharacterMgr::Inst) CharacterMgr::Inst->SetHairColor();
}

void SetSkinColor() {
    if (CharacterMgr::Inst) CharacterMgr::Inst->SetSkinColor();
}

void PlayAni(bool bPlay) {
    if (CharacterMgr::Inst) CharacterMgr::Inst->PlayAni(bPlay);
}

void SetFeverAction(bool bStart) {
    if (CharacterMgr::Inst) CharacterMgr::Inst->SetFeverAction(bStart);
}

void MoveUp() {
    if (CharacterMgr::Inst) CharacterMgr::Inst->MoveUp();
}

void MoveDown() {
    if (CharacterMgr::Inst) CharacterMgr::Inst->MoveDown();
}

}  // namespace Prj::Calls::Character
