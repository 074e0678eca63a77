/*
 * Builds one row for each valid entry of the "muscles" table and keeps them in SldObjList.
 * SetDisplay runs through that list, then updates the buy amount, the arrow and the tutorial cue.
 */
#include "game/ui/slide/MuscleSld.h"

#include "core/state/GLOBAL.h"
#include "engine/scene/Node.h"
#include "engine/template/Binder.h"
#include "game/ui/slide/SldObjectMuscle.h"
#include "game/ui/slide/SlideRowTable.h"

namespace Prj::Slide {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

void MuscleSld::Bind(engine::Binder& b) {
    BaseSlide::Bind(b);
    b.BindNode("sr", sr);
}

void MuscleSld::BuildRows() {
    engine::Node* content = sr && sr->scroll ? sr->scroll->content : nullptr;
    if (!content) return;
    for (const auto& e : SlideRowTable::Rows("muscles")) {
        // Only types from 0 to kMuscleCount - 1 get a row, since the type is also handed to the
        // row as its muscleType.
        if (e.type < 0 || static_cast<size_t>(e.type) >= DEFINE::kMuscleCount) continue;
        auto* row = SlideRowTable::MakeRow<SldObjectMuscle>(content, sRowTemplate, e.type);
        if (!row) continue;
        row->type = row->muscleType = e.type;
        row->slide = this;
        row->SetContent(SlideRowTable::Name(e), e.icon, SlideRowTable::Unit(e), e.valueIcon, e.iconBack);
        SldObjList.push_back(row);
    }
    LayoutContent(sr, static_cast<int>(SldObjList.size()), fRowHeight);
}

void MuscleSld::OnShowSlide(OnDelegateShowCallBack callback, int iType) {
    BaseSlide::OnShowSlide(std::move(callback), iType);
    SetDisplay();
    ScrollToTop(sr);
}

void MuscleSld::SetDisplay() {
    const size_t k = Idx(DEFINE::SLIDE::SLIDE_MUSCLE);
    // Reset first and read by ShowArrow last, so the arrow shows the outcome of this refresh and
    // not of an earlier one.
    GLOBAL::bUpgrade[k] = false;
    for (SldObjectMuscle* row : SldObjList) row->SetUpgrade();
    ShowBuyAmount();
    ShowArrow(GLOBAL::bUpgrade[k]);
    CueTutorial(5);
}

}  // namespace Prj::Slide
