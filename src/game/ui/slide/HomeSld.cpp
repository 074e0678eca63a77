/*
 * Fills two scroll views from the "homes" and "vehicles" row tables and shows one at a time.
 * BuildRows creates the rows; after that, showing, reloading or switching tabs leads to
 * SetDisplay, which swaps the tab looks, refreshes the visible rows and turns the flag they raise
 * into the arrow. Each row keeps a pointer back to the slide.
 */
#include "game/ui/slide/HomeSld.h"

#include "core/state/GLOBAL.h"
#include "engine/scene/Node.h"
#include "engine/template/Binder.h"
#include "game/ui/slide/SldObjectHome.h"
#include "game/ui/slide/SlideRowTable.h"

namespace Prj::Slide {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

namespace {
void Show(engine::Node* n, bool show) {
    if (n && n->activeSelf() != show) n->SetActive(show);
}
engine::Node* At(const std::vector<engine::Node*>& list, size_t i) {
    return i < list.size() ? list[i] : nullptr;
}
}  // namespace

void HomeSld::Bind(engine::Binder& b) {
    BaseSlide::Bind(b);
    b.BindNodes("gView", gView);
    b.BindNodes("gHome", gHome);
    b.BindNodes("gVehicle", gVehicle);
    b.BindNodes("sr", sr);
}

void HomeSld::Awake() {
    BaseSlide::Awake();
    RegisterHandler("TouchSelect", [this](int idx) { TouchSelect(idx); });
}

void HomeSld::BuildRows() {
    const char* kinds[2] = {"homes", "vehicles"};
    const size_t counts[2] = {DEFINE::MAX_HOME, DEFINE::MAX_VEHICLE};
    std::vector<SldObjectHome*>* lists[2] = {&SldHomeObjList, &SldVehicleObjList};
    for (int kind = 0; kind < 2; ++kind) {
        engine::Node* view = At(sr, static_cast<size_t>(kind));
        engine::Node* content = view && view->scroll ? view->scroll->content : nullptr;
        if (!content) continue;
        for (const auto& e : SlideRowTable::Rows(kinds[kind])) {
            // The row later uses the type to index the price, buff and unlock tables with at(),
            // which throws when out of range, so such an entry gets no row.
            if (e.type < 0 || static_cast<size_t>(e.type) >= counts[kind]) continue;
            auto* row = SlideRowTable::MakeRow<SldObjectHome>(content, sRowTemplate, e.type);
            if (!row) continue;
            row->type = row->iIdx = e.type;
            row->iType = kind;
            row->slide = this;
            row->SetContent(SlideRowTable::Name(e), e.icon, SlideRowTable::Unit(e), e.valueIcon, e.iconBack);
            lists[kind]->push_back(row);
        }
        LayoutContent(view, static_cast<int>(lists[kind]->size()), fRowHeight);
    }
}

void HomeSld::OnShowSlide(OnDelegateShowCallBack callback, int iType) {
    BaseSlide::OnShowSlide(std::move(callback), iType);
    SetDisplay();
    // Both views are reset here because TouchSelect does not scroll when it switches tabs.
    for (engine::Node* view : sr) ScrollToTop(view);
}

void HomeSld::SetDisplay() {
    const size_t k = Idx(DEFINE::SLIDE::SLIDE_HOME);
    // A row raises this flag but does not lower it, so it is cleared before the refresh and read
    // after; otherwise an arrow earned on the other tab would stay.
    GLOBAL::bUpgrade[k] = false;
    const bool homes = iSelectView == 0;
    Show(At(gView, 0), homes);
    Show(At(gView, 1), !homes);
    Show(At(gHome, 1), homes);
    Show(At(gHome, 0), !homes);
    Show(At(gVehicle, 0), homes);
    Show(At(gVehicle, 1), !homes);
    for (SldObjectHome* row : homes ? SldHomeObjList : SldVehicleObjList) row->SetUpgrade();
    ShowArrow(GLOBAL::bUpgrade[k]);
    CueTutorial(9);
}

void HomeSld::TouchSelect(int _idx) {
    iSelectView = _idx;
    SetDisplay();
}

}  // namespace Prj::Slide
