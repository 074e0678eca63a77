#include "game/ui/slide/SlideLinks.h"

#include "core/save/DataMgr.h"
#include "game/economy/GameMgr.h"
#include "game/economy/LevelMgr.h"
#include "game/ui/UiMgr.h"
#include "game/ui/bg/BgMgr.h"
#include "game/ui/character/CharacterMgr.h"
#include "services/sound/SoundMgr.h"

namespace Prj::Slide {

using Prj::Game::GameMgr;
using Prj::Game::LevelMgr;
using Prj::UI::BgMgr;
using Prj::UI::CharacterMgr;
using Prj::UI::UiMgr;
using Quellin::Manager::SoundMgr;

bool SlideLinks::HasLevelMgr() {
    return LevelMgr::Inst != nullptr;
}
void SlideLinks::LevelUpMental() {
    if (LevelMgr::Inst) LevelMgr::Inst->LevelUpMental();
}
void SlideLinks::LevelUpMuscle(int muscleType) {
    if (LevelMgr::Inst) LevelMgr::Inst->LevelUpMuscle(muscleType);
}
void SlideLinks::LevelUpSkill(int skillType) {
    if (LevelMgr::Inst) LevelMgr::Inst->LevelUpSkill(skillType);
}
void SlideLinks::SelectJob(int jobType) {
    if (LevelMgr::Inst) LevelMgr::Inst->SelectJob(jobType);
}

void SlideLinks::StartGetEnergy() {
    if (GameMgr::Inst) GameMgr::Inst->StartGetEnergy();
}
void SlideLinks::StartGetMoney() {
    if (GameMgr::Inst) GameMgr::Inst->StartGetMoney();
}

void SlideLinks::PlaySFX(const char* clip) {
    if (SoundMgr::Inst) SoundMgr::Inst->PlaySFX(clip);
}

void SlideLinks::SetMoney() {
    if (UiMgr::Inst) UiMgr::Inst->SetMoney();
}
void SlideLinks::SetMusclePoint() {
    if (UiMgr::Inst) UiMgr::Inst->SetMusclePoint();
}
void SlideLinks::MoveUpHud() {
    if (UiMgr::Inst) UiMgr::Inst->MoveUp();
}
void SlideLinks::MoveDownHud() {
    if (UiMgr::Inst) UiMgr::Inst->MoveDown();
}

void SlideLinks::MoveUpCharacter() {
    if (CharacterMgr::Inst) CharacterMgr::Inst->MoveUp();
}
void SlideLinks::MoveDownCharacter() {
    if (CharacterMgr::Inst) CharacterMgr::Inst->MoveDown();
}
void SlideLinks::SetJob() {
    if (CharacterMgr::Inst) CharacterMgr::Inst->SetJob();
}
void SlideLinks::SelectBg(int idx) {
    if (BgMgr::Inst) BgMgr::Inst->SelectBg(idx);
}
void SlideLinks::SelectVehicles(int idx) {
    if (BgMgr::Inst) BgMgr::Inst->SelectVehicles(idx);
}
void SlideLinks::MoveUpBg() {
    if (BgMgr::Inst) BgMgr::Inst->MoveUpBg();
}
void SlideLinks::MoveDownBg() {
    if (BgMgr::Inst) BgMgr::Inst->MoveDownBg();
}

// Not in the build yet: TutoMgr (the tutorial), so its cues and steps are not given.
void SlideLinks::NextTuto() {}
void SlideLinks::SetTuto() {}

// Not in the build yet: SkillMgr (the skill buttons), so they are not refreshed from the mental slide.
void SlideLinks::SkillSetDisplay() {}

// Not in the build yet: the analytics facade, so home and vehicle purchases are not reported.
void SlideLinks::onHomeLevelUp(int /*idx*/) {}
void SlideLinks::onVehiclesLevelUp(int /*idx*/) {}

}  // namespace Prj::Slide
