#pragma once
// The desktop's hotkeys in the game scene: 1-5 press the bottom bar's five panel buttons, Space is one
// training tap on the character per press, M mutes or unmutes music and effects together (saved like
// the settings switches). While a popup is shown the keys do nothing, as clicks under it do; Escape
// stays with BackKeyMgr and F11 with the window.
//
// Template entry:
//   { "class": "HotkeyMgr", "fields": { "gPanelButtons": ["BtnMental", "BtnMuscle", "BtnJob", "BtnHome",
//                                                         "BtnShop"], "gTapPoint": "TouchEff" } }
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Prj::Manager {

class HotkeyMgr : public engine::Behaviour {
public:
    std::vector<engine::Node*> gPanelButtons;  // in panel order (DEFINE::SLIDE)
    engine::Node* gTapPoint = nullptr;         // Space taps here (the character's chest)

    void Bind(engine::Binder& binder) override;
    void Update() override;

private:
    void Tap();
    static void ToggleMute();
};

}  // namespace Prj::Manager
