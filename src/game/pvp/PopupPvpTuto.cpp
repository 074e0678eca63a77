/*
 * Switches between two help pages by turning scene and button nodes on and off. The touch handlers
 * are registered by name in Awake, and the paging ones both end in ShowPage, which keeps page and
 * buttons in step.
 */
#include "game/pvp/PopupPvpTuto.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/template/Binder.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SoundCalls.h"
#include "services/sound/SOUND.h"

namespace Prj::Popup {

using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;

void PopupPvpTuto::Bind(engine::Binder& binder) {
    binder.BindNodes("gScene", gScene);
    binder.BindNodes("gBtn", gBtn);
}

void PopupPvpTuto::Awake() {
    RegisterHandler("TouchNext", [this] { TouchNext(); });
    RegisterHandler("TouchPrev", [this] { TouchPrev(); });
    RegisterHandler("TouchClose", [this] { TouchClose(); });
}

void PopupPvpTuto::ShowPage(int page) {
    for (size_t i = 0; i < gScene.size(); ++i)
        if (gScene[i]) gScene[i]->SetActive(static_cast<int>(i) == page);
    // [0] back, shown on the second page; [1] next, shown on the first.
    if (gBtn.size() > 0 && gBtn[0]) gBtn[0]->SetActive(page == 1);
    if (gBtn.size() > 1 && gBtn[1]) gBtn[1]->SetActive(page == 0);
}

void PopupPvpTuto::OnShowPopup() {
    BasePopup::OnShowPopup();
    // Goes back to the first page on each opening, whichever page was left showing.
    ShowPage(0);
}

void PopupPvpTuto::TouchNext() {
    core::Log::Debug("TouchReset");
    // While touch is locked the tap has no effect and makes no sound.
    if (!GLOBAL::bTouch) return;
    ShowPage(1);
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
}

void PopupPvpTuto::TouchPrev() {
    core::Log::Debug("TouchPrev");
    if (!GLOBAL::bTouch) return;
    ShowPage(0);
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
}

}  // namespace Prj::Popup
