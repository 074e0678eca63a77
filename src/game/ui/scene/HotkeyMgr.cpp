#include "game/ui/scene/HotkeyMgr.h"

#include <array>

#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/template/Binder.h"
#include "game/calls/AdsCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/SoundCalls.h"
#include "game/calls/TouchCalls.h"
#include "services/sound/SOUND.h"

namespace Prj::Manager {

using engine::Key;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;

void HotkeyMgr::Bind(engine::Binder& binder) {
    binder.BindNodes("gPanelButtons", gPanelButtons);
    binder.BindNode("gTapPoint", gTapPoint);
}

void HotkeyMgr::Update() {
    if (GLOBAL::bPopupShow) return;
    // The advert takes the mouse; the keys leave the game under it alone too (and its silence is no
    // switch of the player's to flip).
    if (Calls::Ads::IsFullScreenAdShowing()) return;
    auto& input = engine().input();
    constexpr std::array kPanelKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5};
    for (size_t i = 0; i < kPanelKeys.size() && i < gPanelButtons.size(); ++i) {
        // The button's own click: its handler keeps the panels' interlocks.
        if (input.WasKeyPressed(kPanelKeys[i]) && gPanelButtons[i]) input.Click(gPanelButtons[i]);
    }
    if (input.WasKeyPressed(Key::Space)) Tap();
    if (input.WasKeyPressed(Key::M)) ToggleMute();
}

// A training tap at the character, also while a panel covers part of him (the key aims at him, not
// at what the mouse would hit there).
void HotkeyMgr::Tap() {
    if (!gTapPoint) return;  // its place is enough: the tap effect hides between taps
    const engine::Vec3 at = gTapPoint->position();
    Calls::Touch::Tap({at.x, at.y});
}

void HotkeyMgr::ToggleMute() {
    const bool on = !(GLOBAL::bBGM || GLOBAL::bSFX);
    Calls::Sound::SetBGM_ON(on);
    Calls::Sound::SetSFX_ON(on);
    if (on)
        Calls::Sound::PlayBGM(SOUND::BGM_GAME, false);
    else
        Calls::Sound::StopBGM();
    Calls::Save::SaveOption();
}

}  // namespace Prj::Manager
