/*
 * Forwards calls to whichever singleton serves them and drops a call when that singleton's Inst is
 * null, so callers need no checks of their own. Nothing is queued: a call made before the manager
 * exists has no later effect. SetMini also checks its argument; GetMiniCheck passes its type on
 * unchecked.
 */
#include "game/minigame/MiniCalls.h"

#include <string>

#include "core/log/Log.h"
#include "core/save/DataMgr.h"
#include "game/economy/IncomeHost.h"
#include "game/popup/PopupMgr.h"
#include "game/ui/scene/SceneMgr.h"
#include "services/sound/SoundMgr.h"

namespace Prj::MiniGame::Calls {

using Prj::Manager::SceneMgr;
using Prj::Popup::PopupMgr;
using Quellin::Manager::DataMgr;
using Quellin::Manager::SoundMgr;

void PlaySFX(std::string_view clip) {
    if (SoundMgr::Inst) SoundMgr::Inst->PlaySFX(clip);
}

void PlayBGM(std::string_view clip, bool bChange) {
    if (SoundMgr::Inst) SoundMgr::Inst->PlayBGM(clip, bChange);
}

void ShowPopup(POPUP popup) {
    if (PopupMgr::Inst) PopupMgr::Inst->ShowPopup(popup);
}

void HidePopup() {
    if (PopupMgr::Inst) PopupMgr::Inst->HidePopup();
}

// A missing popup manager reads as false, so the caller goes on as if nothing were waiting.
bool HasWaitPopup() {
    return PopupMgr::Inst && PopupMgr::Inst->HasWaitPopup();
}

void ChangeScene(SCENE scene) {
    if (SceneMgr::Inst) SceneMgr::Inst->ChangeScene(scene);
}

void StopSharedRoutines() {
    if (Prj::Game::IncomeHost::Inst) Prj::Game::IncomeHost::Inst->StopAllCoroutines();
}

void GetMiniCheck(int type) {
    if (DataMgr::Inst) DataMgr::Inst->GetMiniCheck(type);
}

void SetMini(int type) {
    // Comes before the manager test, so a bad type is logged even with no save store. The upper
    // bound is exclusive: MINI_MAX itself is refused.
    if (type < 0 || type >= Quellin::Global::DEFINE::MINI_MAX) {
        core::Log::Error("SetMini: " + std::to_string(type) + " is not a mini-game; no rest started");
        return;
    }
    if (DataMgr::Inst) DataMgr::Inst->SetMini(type);
}

void SaveJewelAndMiniTime() {
    // One test covers both writes: either both are requested, jewels first, or neither.
    if (!DataMgr::Inst) return;
    DataMgr::Inst->SaveJewel();
    DataMgr::Inst->SaveMiniTime();
}

}  // namespace Prj::MiniGame::Calls
