/*
 * Polls the back key in Update and turns a press into at most one action. With no popup shown the
 * press is offered to the unit card, then to the match, and only when neither takes it does the
 * quit popup open. With one shown, the popup manager's curIdx decides whether it may close.
 */
#include "game/ui/scene/BackKeyMgr.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "game/calls/AdsCalls.h"
#include "game/calls/HudCalls.h"
#include "game/calls/PvpCalls.h"
#include "game/calls/SoundCalls.h"
#include "game/popup/PopupMgr.h"
#include "services/sound/SOUND.h"

namespace Prj::Manager {

using Prj::Popup::PopupMgr;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;
using POPUP = Quellin::Global::DEFINE::POPUP;
using SCENE = Quellin::Global::DEFINE::SCENE;

void BackKeyMgr::Awake() {
    if (Inst != this) SetEnabled(false);  // the first one stays in charge
}

void BackKeyMgr::Update() {
    // Scenes are compared by their order in SCENE, so a scene numbered below GAME ignores the key.
    if (GLOBAL::CurrentSceneIdx < static_cast<int32_t>(SCENE::GAME)) return;
    if (!engine().input().WasBackPressed()) return;
    OnBackKey();
}

void BackKeyMgr::OnBackKey() {
    if (Calls::Ads::IsFullScreenAdShowing()) return;  // nothing of the game opens under an advert
    PopupMgr* popups = PopupMgr::Inst;
    if (!popups) {
        core::Log::Debug("PopupMgr not found : scene " + engine().scenes().ActiveSceneName() +
                         " has no popup manager");
        return;
    }
    if (!GLOBAL::bPopupShow) {
        if (Calls::Hud::CloseUnitLegend()) return;  // an open card goes first, as a popup would
        if (Calls::Pvp::TouchBack()) return;        // in a match, back leaves it
        popups->ShowPopup(POPUP::POPUP_QUIT);
        return;
    }
    const POPUP top = popups->curIdx;
    const bool closable =
        top == POPUP::POPUP_CONFIG || top == POPUP::POPUP_ACHIVEMENT || top == POPUP::POPUP_QUIT;
    if (!closable || !GLOBAL::bTouch) return;
    // Cleared before the popup hides: until bTouch is set again, a further press stops at the
    // check above.
    GLOBAL::bTouch = false;
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    popups->HidePopup();
}

}  // namespace Prj::Manager
