#include "game/popup/PopupConfig.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/template/Binder.h"
#include "game/popup/PopupCalls.h"
#include "game/popup/StoreLinks.h"
#include "game/popup/SystemBrowser.h"
#include "services/sound/SOUND.h"
#include "services/sound/SoundMgr.h"

namespace Prj::Popup {

using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;
using Quellin::Manager::SoundMgr;

namespace {

void ShowLook(const std::vector<engine::Node*>& looks, bool on) {
    if (looks.size() > 1 && looks[1]) looks[1]->SetActive(on);
    if (!looks.empty() && looks[0]) looks[0]->SetActive(!on);
}

// The analytics facade is not in the game yet: Analytics::onAppRatingAccessed() and
// Analytics::onMoregameAccessed() go here when it lands.
void ReportAppRatingAccessed() {}
void ReportMoregameAccessed() {}

}  // namespace

void PopupConfig::Bind(engine::Binder& binder) {
    binder.BindNodes("gBgm", gBgm);
    binder.BindNodes("gSfx", gSfx);
}

void PopupConfig::Awake() {
    RegisterHandler("TouchClose", [this] { TouchClose(); });
    RegisterHandler("TouchBgm", [this] { TouchBgm(); });
    RegisterHandler("TouchSfx", [this] { TouchSfx(); });
    RegisterHandler("TouchRate", [this] { TouchRate(); });
    RegisterHandler("TouchMoregame", [this] { TouchMoregame(); });
}

void PopupConfig::OnShowPopup() {
    BasePopup::OnShowPopup();
    SetBgm();
    SetSfx();
}

void PopupConfig::OnHidePopup() {
    BasePopup::OnHidePopup();
}

void PopupConfig::OnHidePopupNow() {
    BasePopup::OnHidePopupNow();
}

void PopupConfig::SetBgm() {
    ShowLook(gBgm, GLOBAL::bBGM);
}

void PopupConfig::SetSfx() {
    ShowLook(gSfx, GLOBAL::bSFX);
}

void PopupConfig::TouchBgm() {
    core::Log::Debug("TouchBgm");
    // Through the manager, so that the music volume follows the switch as well (it is 0 when the
    // music was off at launch).
    if (SoundMgr::Inst)
        SoundMgr::Inst->SetBGM_ON(!GLOBAL::bBGM);
    else
        GLOBAL::bBGM = !GLOBAL::bBGM;
    Calls::PlaySFX(SOUND::SFX_BTN0);
    SetBgm();
    if (SoundMgr::Inst) {
        if (GLOBAL::bBGM)
            SoundMgr::Inst->PlayBGM(SOUND::BGM_GAME, false);
        else
            SoundMgr::Inst->StopBGM();
    }
    Calls::SaveOption();
}

void PopupConfig::TouchSfx() {
    core::Log::Debug("TouchSfx");
    if (SoundMgr::Inst)
        SoundMgr::Inst->SetSFX_ON(!GLOBAL::bSFX);
    else
        GLOBAL::bSFX = !GLOBAL::bSFX;
    // After the switch: the click is heard only when sound is being switched on.
    Calls::PlaySFX(SOUND::SFX_BTN0);
    SetSfx();
    Calls::SaveOption();
}

void PopupConfig::TouchRate() {
    core::Log::Debug("TouchRate");
    Calls::PlaySFX(SOUND::SFX_BTN0);
    ReportAppRatingAccessed();
    SystemBrowser::Open(StoreLinks::Get().RATE_AND);
}

void PopupConfig::TouchMoregame() {
    Calls::PlaySFX(SOUND::SFX_BTN0);
    ReportMoregameAccessed();
    SystemBrowser::Open(StoreLinks::Get().MORE_GAME_AND);
}

void PopupConfig::TouchClose() {
    core::Log::Debug("TouchClose");
    if (!GLOBAL::bTouch) return;
    GLOBAL::bTouch = false;
    Calls::PlaySFX(SOUND::SFX_BTN0);
    Calls::HidePopup();
}

}  // namespace Prj::Popup
