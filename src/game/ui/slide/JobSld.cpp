/*
 * Builds the list of job rows from the "jobs" table and refreshes it when the slide is shown or
 * reloaded. SetDisplay is the full refresh with arrow and tutorial cue, while SetSlot refreshes
 * the rows alone.
 */
#include "game/ui/slide/JobSld.h"

#include "core/state/GLOBAL.h"
#include "engine/scene/Node.h"
#include "engine/template/Binder.h"
#include "game/ui/slide/SldObjectJob.h"
#include "game/ui/slide/SlideRowTable.h"

namespace Prj::Slide {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

void JobSld::Bind(engine::Binder& b) {
    BaseSlide::Bind(b);
    b.BindNode("sr", sr);
}

void JobSld::BuildRows() {
    engine::Node* content = sr && sr->scroll ? sr->scroll->content : nullptr;
    if (!content) return;
    for (const auto& e : SlideRowTable::Rows("jobs")) {
        // Types outside 0 to kJobCount - 1 are skipped before a row is made, so they are not
        // counted in the layout either.
        if (e.type < 0 || static_cast<size_t>(e.type) >= DEFINE::kJobCount) continue;
        auto* row = SlideRowTable::MakeRow<SldObjectJob>(content, sRowTemplate, e.type);
        if (!row) continue;
        row->type = row->jobType = e.type;
        row->slide = this;
        row->jobSld = this;
        row->SetContent(SlideRowTable::JobName(e.type), e.icon, SlideRowTable::Unit(e), e.valueIcon,
                        e.iconBack);
        SldObjList.push_back(row);
    }
    LayoutContent(sr, static_cast<int>(SldObjList.size()), fRowHeight);
}

void JobSld::OnShowSlide(OnDelegateShowCallBack callback, int iType) {
    BaseSlide::OnShowSlide(std::move(callback), iType);
    SetDisplay();
    ScrollToTop(sr);
}

void JobSld::SetDisplay() {
    const size_t k = Idx(DEFINE::SLIDE::SLIDE_JOB);
    // Cleared before the rows refresh and read after them, so the arrow does not carry over an
    // earlier result.
    GLOBAL::bUpgrade[k] = false;
    for (SldObjectJob* row : SldObjList) row->SetUpgrade();
    ShowArrow(GLOBAL::bUpgrade[k]);
    CueTutorial(7);
}

void JobSld::SetSlot() {
    for (SldObjectJob* row : SldObjList) row->SetUpgrade();
}

}  // namespace Prj::Slide
