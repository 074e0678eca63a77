#include "game/economy/SceneLinks.h"

#include "game/popup/PopupMgr.h"
#include "game/ui/UiMgr.h"
#include "game/ui/character/CharacterMgr.h"

namespace Prj::Game {

// Not in the build yet: SoundMgr (src/services/sound/SoundMgr.h). Clips are not played until it lands.
void SceneLinks::PlaySFX(const char* /*clip*/) {}
void SceneLinks::PlayBGM(const char* /*clip*/, bool /*bChange*/) {}

void SceneLinks::ShowPopup(POPUP popup) {
    if (Prj::Popup::PopupMgr::Inst) Prj::Popup::PopupMgr::Inst->ShowPopup(popup);
}

using Prj::UI::UiMgr;

void SceneLinks::SetMusclePoint() {
    if (UiMgr::Inst) UiMgr::Inst->SetMusclePoint();
}

void SceneLinks::SetEnergy() {
    if (UiMgr::Inst) UiMgr::Inst->SetEnergy();
}

void SceneLinks::SetMoney() {
    if (UiMgr::Inst) UiMgr::Inst->SetMoney();
}

void SceneLinks::AddFever() {
    if (UiMgr::Inst) UiMgr::Inst->AddFever();
}

// Not in the build yet: SlideMgr (src/game/ui/slide/SlideMgr.h).
void SceneLinks::SetDisplayAll() {}
void SceneLinks::SetDisplaySlide(SLIDE /*slide*/) {}

void SceneLinks::MuscleLevelUp(int muscleType) {
    if (Prj::UI::CharacterMgr::Inst) Prj::UI::CharacterMgr::Inst->MuscleLevelUp(muscleType, false);
}

// Not in the build yet: AdsMgr (src/services/ads/AdsMgr.h).
void SceneLinks::ShowInterstitial() {}

}  // namespace Prj::Game
