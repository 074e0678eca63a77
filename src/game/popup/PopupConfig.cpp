#include "game/popup/PopupConfig.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/template/Binder.h"
#include "game/calls/AnalyticsCalls.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/SoundCalls.h"
#include "game/popup/StoreLinks.h"
#include "game/popup/SystemBrowser.h"
#include "services/sound/SOUND.h"

namespace Prj::Popup {

using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;

namespace {

void SetActive(engine::Node* node, bool active) {
    if (node && node->activeSelf() != active) node->SetActive(active);
}

void ShowLook(const std::vector<engine::Node*>& looks, bool on) {
    if (looks.size() > 1) SetActive(looks[1], on);
    if (!looks.empty()) SetActive(looks[0], !on);
}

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

void PopupConfig::Update() {
    SetBgm();
    SetSfx();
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
    Calls::Sound::SetBGM_ON(!GLOBAL::bBGM);
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    SetBgm();
    if (GLOBAL::bBGM)
        Calls::Sound::PlayBGM(SOUND::BGM_GAME, false);
    else
        Calls::Sound::StopBGM();
    Calls::Save::SaveOption();
}

void PopupConfig::TouchSfx() {
    core::Log::Debug("TouchSfx");
    Calls::Sound::SetSFX_ON(!GLOBAL::bSFX);
    // After the switch: the click is heard only when sound is being switched on.
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    SetSfx();
    Calls::Save::SaveOption();
}

void PopupConfig::TouchRate() {
    core::Log::Debug("TouchRate");
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    Calls::Analytics::onAppRatingAccessed();
    SystemBrowser::Open(StoreLinks::Get().RATE_AND);
}

void PopupConfig::TouchMoregame() {
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    Calls::Analytics::onMoregameAccessed();
    SystemBrowser::Open(StoreLinks::Get().MORE_GAME_AND);
}

}  // namespace Prj::Popup
