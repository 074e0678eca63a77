/*
 * Switches the achievement popup between two lists of rows. Each show goes back to the first tab,
 * refreshes that tab's rows and clears bInit, so the second list is refreshed by the first tab
 * press that follows. The type field holds the tab on screen, and TouchTab derives every node's
 * visibility from its old value.
 */
#include "game/popup/PopupAchivement.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/template/Binder.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SoundCalls.h"
#include "services/sound/SOUND.h"

namespace Prj::Popup {

using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;

namespace {

// An index past the end of the list, or a null node, is skipped, so a template that binds fewer
// nodes still works.
void SetShown(const std::vector<engine::Node*>& nodes, size_t i, bool shown) {
    if (i < nodes.size() && nodes[i]) nodes[i]->SetActive(shown);
}

void Refresh(const std::vector<AchiveObj*>& rows) {
    for (AchiveObj* row : rows)
        if (row) row->Init();
}

// The platform's own achievement screen (game services) is not part of the game yet; opening it goes
// here when the service lands.
void ShowPlatformAchievements() {}

}  // namespace

void PopupAchivement::Bind(engine::Binder& binder) {
    binder.BindBehaviours("achiveList1", achiveList1);
    binder.BindBehaviours("achiveList2", achiveList2);
    binder.BindNodes("gViewport", gViewport);
    binder.BindNodes("gBtns", gBtns);
}

void PopupAchivement::Awake() {
    RegisterHandler("TouchClose", [this] { TouchClose(); });
    RegisterHandler("TouchTab", [this] { TouchTab(); });
    RegisterHandler("TouchAchievement", [this] { TouchAchievement(); });
}

void PopupAchivement::OnShowPopup() {
    BasePopup::OnShowPopup();
    type = 0;
    bInit = false;
    SetShown(gViewport, 0, true);
    SetShown(gViewport, 1, false);
    SetShown(gBtns, 0, false);
    SetShown(gBtns, 1, true);
    Refresh(achiveList1);
}

void PopupAchivement::TouchTab() {
    if (!bInit) {
        Refresh(achiveList2);
        bInit = true;
    }
    // From tab 0, was is 0: type becomes 1, view 1 and button 0 appear, and view 0 and button 1
    // go.
    const int was = type;
    type = was == 0 ? 1 : 0;
    SetShown(gViewport, 0, was == 1);
    SetShown(gViewport, 1, was == 0);
    SetShown(gBtns, 0, was == 0);
    SetShown(gBtns, 1, was == 1);
}

void PopupAchivement::TouchAchievement() {
    core::Log::Info("TouchAchievement");
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    ShowPlatformAchievements();
}

}  // namespace Prj::Popup
