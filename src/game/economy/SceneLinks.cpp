/*
 * Passes each request of the economy on to the manager that handles it. Inst is looked up at every
 * call and no pointer is kept, so a manager that went with its scene is not called through an old
 * one. A request without its manager is dropped, not queued, so a manager that appears later
 * cannot count on earlier calls.
 */
#include "game/economy/SceneLinks.h"

#include "game/popup/PopupMgr.h"
#include "game/ui/UiMgr.h"
#include "game/ui/character/CharacterMgr.h"
#include "game/ui/slide/BaseSlide.h"
#include "game/ui/slide/SlideMgr.h"
#include "services/ads/AdsMgr.h"
#include "services/sound/SoundMgr.h"

namespace Prj::Game {

using Quellin::Manager::SoundMgr;

void SceneLinks::PlaySFX(const char* clip) {
    if (SoundMgr::Inst) SoundMgr::Inst->PlaySFX(clip);
}

void SceneLinks::PlayBGM(const char* clip, bool bChange) {
    if (SoundMgr::Inst) SoundMgr::Inst->PlayBGM(clip, bChange);
}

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

using Prj::UI::SlideMgr;

void SceneLinks::SetDisplayAll() {
    if (SlideMgr::Inst) SlideMgr::Inst->SetDisplay();
}

void SceneLinks::SetDisplaySlide(SLIDE slide) {
    if (!SlideMgr::Inst) return;
    // The enum value is the position in SlideList, so the two orders must agree. As an unsigned
    // index, a negative value turns huge and fails the size check too; an empty slot is skipped.
    const auto i = static_cast<size_t>(slide);
    if (i < SlideMgr::Inst->SlideList.size() && SlideMgr::Inst->SlideList[i])
        SlideMgr::Inst->SlideList[i]->SetDisplay();
}

void SceneLinks::MuscleLevelUp(int muscleType) {
    if (Prj::UI::CharacterMgr::Inst) Prj::UI::CharacterMgr::Inst->MuscleLevelUp(muscleType, false);
}

void SceneLinks::ShowInterstitial() {
    using Prj::Manager::AdsMgr;
    // The empty last argument means that nothing here learns how the advert ended.
    if (AdsMgr::Inst) AdsMgr::Inst->ShowAd(AdsMgr::AdEventType::CommonInterstitial, {});
}

}  // namespace Prj::Game
