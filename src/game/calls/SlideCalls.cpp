/*
 * Refreshes one or all slide panels, or opens the shop, through SlideMgr::Inst.
 */
#include "game/calls/SlideCalls.h"

#include "game/ui/slide/BaseSlide.h"
#include "game/ui/slide/SlideMgr.h"

namespace Prj::Calls::Slide {

using Prj::UI::SlideMgr;

void SetDisplayAll() {
    if (SlideMgr::Inst) SlideMgr::Inst->SetDisplay();
}

void TouchShop() {
    if (SlideMgr::Inst) SlideMgr::Inst->TouchShop();
}

void SetDisplay(SLIDE slide) {
    if (!SlideMgr::Inst) return;
    // A negative value becomes a huge size_t, so the single comparison refuses both ends. An empty
    // slot is skipped too.
    const auto i = static_cast<size_t>(slide);
    if (i < SlideMgr::Inst->SlideList.size() && SlideMgr::Inst->SlideList[i])
        SlideMgr::Inst->SlideList[i]->SetDisplay();
}

}  // namespace Prj::Calls::Slide
