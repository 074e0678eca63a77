/*
 * Puts one mental row and a series of skill rows into the same scroll content, each kind from its
 * own template. SetDisplay then refreshes them in a fixed order: the mental row, the skill
 * system's display call, the active skill rows, and last the buy amount, arrow and tutorial cue.
 */
#include "game/ui/slide/MentalSld.h"

#include "core/state/GLOBAL.h"
#include "engine/scene/Node.h"
#include "engine/template/Binder.h"
#include "game/calls/SkillCalls.h"
#include "game/ui/slide/SldObjectMental.h"
#include "game/ui/slide/SldObjectSkill.h"
#include "game/ui/slide/SlideRowTable.h"

namespace Prj::Slide {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

void MentalSld::Bind(engine::Binder& b) {
    BaseSlide::Bind(b);
    b.BindNode("sr", sr);
    b.BindValue("sSkillRowTemplate", sSkillRowTemplate);
}

void MentalSld::BuildRows() {
    engine::Node* content = sr && sr->scroll ? sr->scroll->content : nullptr;
    if (!content) return;
    int rows = 0;
    for (const auto& e : SlideRowTable::Rows("mental")) {
        // A failed MakeRow leaves slot null, so the next entry is tried; once a row exists, the
        // remaining entries are ignored.
        if (slot) break;  // one mental row
        slot = SlideRowTable::MakeRow<SldObjectMental>(content, sRowTemplate, e.type);
        if (!slot) continue;
        slot->type = e.type;
        slot->slide = this;
        slot->SetContent(SlideRowTable::Name(e), e.icon, SlideRowTable::Unit(e), e.valueIcon, e.iconBack);
        ++rows;
    }
    for (const auto& e : SlideRowTable::Rows("skills")) {
        auto* row = SlideRowTable::MakeRow<SldObjectSkill>(content, sSkillRowTemplate, e.type);
        if (!row) continue;
        row->type = row->skillType = e.type;
        row->slide = this;
        row->SetContent(SlideRowTable::Name(e), e.icon, SlideRowTable::Unit(e), e.valueIcon, e.iconBack);
        skillSlot.push_back(row);
        ++rows;
    }
    // Both kinds share one content node, so the height is laid out from their combined count of
    // rows actually made.
    LayoutContent(sr, rows, fRowHeight);
}

void MentalSld::OnShowSlide(OnDelegateShowCallBack callback, int iType) {
    BaseSlide::OnShowSlide(std::move(callback), iType);
    SetDisplay();
    ScrollToTop(sr);
}

void MentalSld::SetDisplay() {
    const size_t k = Idx(DEFINE::SLIDE::SLIDE_MENTAL);
    GLOBAL::bUpgrade[k] = false;
    if (slot) slot->SetUpgrade();
    Calls::Skill::SetDisplay();
    // Skill rows hidden by themselves or by a parent are passed over and keep their old texts
    // until a refresh finds them active.
    for (SldObjectSkill* row : skillSlot)
        if (row && row->node() && row->node()->activeInHierarchy()) row->SetUpgrade();
    ShowBuyAmount();
    ShowArrow(GLOBAL::bUpgrade[k]);
    CueTutorial(2);
}

}  // namespace Prj::Slide
