/*
 * Picks one of two looks from the steroid skill's level and shows it in the title, picture and
 * description together. Level 0 shows entry 0 and hides entry 1; another level does the reverse.
 */
#include "game/popup/PopupSkillunlock.h"

#include "core/log/Log.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/template/Binder.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SoundCalls.h"

namespace Prj::Popup {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

namespace {

// A list that is too short or has an empty entry is tolerated, so a template may leave out a look.
void SetShown(const std::vector<engine::Node*>& looks, size_t index, bool shown) {
    if (index < looks.size() && looks[index]) looks[index]->SetActive(shown);
}

}  // namespace

void PopupSkillunlock::Bind(engine::Binder& binder) {
    binder.BindNodes("gTitleImg", gTitleImg);
    binder.BindNodes("gSkillImg", gSkillImg);
    binder.BindNodes("gSkillDescription", gSkillDescription);
}

void PopupSkillunlock::Awake() {
    RegisterHandler("TouchClose", [this] { TouchClose(); });
}

void PopupSkillunlock::OnShowPopup() {
    BasePopup::OnShowPopup();
    // Protein unlocks first; when the steroid skill unlocks its level is already 1.
    const bool steroid = GLOBAL::skills[static_cast<size_t>(DEFINE::SKILL::STEROID)].iLevel != 0;
    const size_t shown = steroid ? 1 : 0;
    // Sets both entries each time, so the result does not depend on what the template left
    // visible.
    for (const auto* looks : {&gTitleImg, &gSkillImg, &gSkillDescription})
        for (size_t i = 0; i < 2; ++i) SetShown(*looks, i, i == shown);
}

}  // namespace Prj::Popup
