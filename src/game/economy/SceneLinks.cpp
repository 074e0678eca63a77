#include "game/economy/SceneLinks.h"

#include "game/popup/PopupMgr.h"
#include "game/ui/character/CharacterMgr.h"

namespace Prj::Game {

// Not in the build yet: SoundMgr (src/services/sound/SoundMgr.h). Clips are not played until it lands.
void SceneLinks::PlaySFX(const char* /*clip*/) {}
void SceneLinks::PlayBGM(const char* /*clip*/, bool /*bChange*/) {}

void SceneLinks::ShowPopup(POPUP popup) {
    if (Prj::Popup::PopupMgr::Inst) Prj::Popup::PopupMgr::Inst->ShowPopup(popup);
}

// Not in the build yet: UiMgr (src/game/ui/UiMgr.h), which owns the labels and the fever gauge.
void SceneLinks::SetMusclePoint() {}
void SceneLinks::SetEnergy() {}
void SceneLinks::SetMoney() {}
void SceneLinks::AddFever() {}

// Not in the build yet: SlideMgr (src/game/ui/slide/SlideMgr.h).
void SceneLinks::SetDisplayAll() {}
void SceneLinks::SetDisplaySlide(SLIDE /*slide*/) {}

void SceneLinks::MuscleLevelUp(int muscleType) {
    if (Prj::UI::CharacterMgr::Inst) Prj::UI::CharacterMgr::Inst->MuscleLevelUp(muscleType, false);
}

// Not in the build yet: AdsMgr (src/services/ads/AdsMgr.h).
void SceneLinks::ShowInterstitial() {}

}  // namespace Prj::Game
