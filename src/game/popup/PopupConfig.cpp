/*
 * Runs the settings dialog on top of the flags in GLOBAL, which hold the real state while the
 * nodes only mirror it. A switch press changes its flag, informs the system concerned, redraws the
 * control and saves the options. Music and sound are switched through the sound calls; notation
 * and motion are written to GLOBAL directly.
 */
#include "game/popup/PopupConfig.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/template/Binder.h"
#include "game/calls/AnalyticsCalls.h"
#include "game/calls/HudCalls.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/SlideCalls.h"
#include "game/calls/SoundCalls.h"
#include "game/popup/StoreLinks.h"
#include "game/popup/SystemBrowser.h"
#include "game/ui/PlayStats.h"
#include "game/ui/utils/Utils.h"
#include "services/sound/SOUND.h"

namespace Prj::Popup {

using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;
using Quellin::util::Utils;

namespace {

// Update reaches this for the music and sound looks, so a node already in the wanted state is left
// alone instead of being set again on each update.
void SetActive(engine::Node* node, bool active) {
    if (node && node->activeSelf() != active) node->SetActive(active);
}

// Indexed by GLOBAL::iNotation, so the order must match its values: 1 reads "scientific". If
// NOTATION_COUNT grew without a new name here, the added entry would be a null pointer.
constexpr const char* kNotationNames[Utils::NOTATION_COUNT] = {"letters", "scientific", "engineering"};

// Position 1 is the look for on and position 0 the look for off. With a single node bound, that
// node is simply hidden while the setting is on.
void ShowLook(const std::vector<engine::Node*>& looks, bool on) {
    if (looks.size() > 1) SetActive(looks[1], on);
    if (!looks.empty()) SetActive(looks[0], !on);
}

}  // namespace

void PopupConfig::Bind(engine::Binder& binder) {
    binder.BindNodes("gBgm", gBgm);
    binder.BindNodes("gSfx", gSfx);
    binder.BindNodes("gMotion", gMotion);
    binder.BindNode("tNotation", tNotation);
    binder.BindNode("tNotationName", tNotationName);
    binder.BindNode("gStats", gStats);
    binder.BindNode("tStats", tStats);
}

void PopupConfig::Awake() {
    RegisterHandler("TouchClose", [this] { TouchClose(); });
    RegisterHandler("TouchBgm", [this] { TouchBgm(); });
    RegisterHandler("TouchSfx", [this] { TouchSfx(); });
    RegisterHandler("TouchRate", [this] { TouchRate(); });
    RegisterHandler("TouchMoregame", [this] { TouchMoregame(); });
    RegisterHandler("TouchNotation", [this] { TouchNotation(); });
    RegisterHandler("TouchMotion", [this] { TouchMotion(); });
    RegisterHandler("TouchStats", [this] { TouchStats(); });
}

void PopupConfig::OnShowPopup() {
    BasePopup::OnShowPopup();
    SetBgm();
    SetSfx();
    SetNotation();
    SetMotion();
    SetActive(gStats, false);
}

void PopupConfig::TouchStats() {
    if (!gStats) return;
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    const bool open = !gStats->activeSelf();
    // The figures are built only at the moment of opening; they do not change while the card stays
    // open.
    if (open && tStats && tStats->text) tStats->text->value = Prj::UI::PlayStats::Text();
    SetActive(gStats, open);
}

void PopupConfig::SetNotation() {
    const int n = GLOBAL::iNotation;
    // 12 345 678 901 in the chosen notation: 12.3c, 1.23e10, 12.3e9.
    if (tNotation && tNotation->text)
        tNotation->text->value = Utils::formatNumberBI(T_BigInteger(12345678901LL));
    // A number outside the table leaves the old name in place rather than reading past the end.
    if (tNotationName && tNotationName->text && n >= 0 && n < Utils::NOTATION_COUNT)
        tNotationName->text->value = kNotationNames[n];
}

void PopupConfig::SetMotion() {
    ShowLook(gMotion, GLOBAL::bReducedMotion);
}

void PopupConfig::TouchNotation() {
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    // The remainder wraps the last notation back to the first: with three of them, 0, 1, 2, then 0
    // again. It has to change before SetNotation and the HUD calls, which redraw with the new
    // value.
    GLOBAL::iNotation = (GLOBAL::iNotation + 1) % Utils::NOTATION_COUNT;
    SetNotation();
    // Every amount on screen in the new notation at once, not at its next change.
    Calls::Hud::SetMusclePoint();
    Calls::Hud::SetMoney();
    Calls::Slide::SetDisplayAll();
    Calls::Save::SaveOption();
}

void PopupConfig::TouchMotion() {
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    GLOBAL::bReducedMotion = !GLOBAL::bReducedMotion;
    // Writing the flag does not reach the tweens by itself, so they are handed the new value here.
    engine().tweens().SetReducedMotion(GLOBAL::bReducedMotion);
    SetMotion();
    Calls::Save::SaveOption();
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
    // Nothing in this method writes GLOBAL::bBGM. The look and the choice below to play or stop
    // rely on SetBGM_ON having updated it, so that call must come first.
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
    // Reported before the browser is asked to open, so this counts presses and not pages that
    // really opened. TouchMoregame keeps the same order.
    Calls::Analytics::onAppRatingAccessed();
    SystemBrowser::Open(StoreLinks::Get().RATE_AND);
}

void PopupConfig::TouchMoregame() {
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    Calls::Analytics::onMoregameAccessed();
    SystemBrowser::Open(StoreLinks::Get().MORE_GAME_AND);
}

}  // namespace Prj::Popup
