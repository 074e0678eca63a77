/*
 * Builds the shop rows from the "shop" table and refreshes them when the slide is shown or
 * reloaded. Showing the slide also scrolls it back to the top, which a reload does not do.
 */
#include "game/ui/slide/ShopSld.h"

#include "core/state/GLOBAL.h"
#include "engine/scene/Node.h"
#include "engine/template/Binder.h"
#include "game/ui/slide/SldObjectShop.h"
#include "game/ui/slide/SlideRowTable.h"

namespace Prj::Slide {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

void ShopSld::Bind(engine::Binder& b) {
    BaseSlide::Bind(b);
    b.BindNode("sr", sr);
}

void ShopSld::BuildRows() {
    engine::Node* content = sr && sr->scroll ? sr->scroll->content : nullptr;
    if (!content) return;
    for (const auto& e : SlideRowTable::Rows("shop")) {
        // SHOP::NUM serves as the exclusive upper bound, so a type equal to it is skipped along
        // with negative ones.
        if (e.type < 0 || e.type >= static_cast<int>(DEFINE::SHOP::NUM)) continue;
        auto* row = SlideRowTable::MakeRow<SldObjectShop>(content, sRowTemplate, e.type);
        if (!row) continue;
        row->type = row->_type = e.type;
        row->slide = this;
        row->SetContent(SlideRowTable::Name(e), e.icon, SlideRowTable::Unit(e), e.valueIcon, e.iconBack);
        SldObjList.push_back(row);
    }
    LayoutContent(sr, static_cast<int>(SldObjList.size()), fRowHeight);
}

void ShopSld::OnShowSlide(OnDelegateShowCallBack callback, int iType) {
    BaseSlide::OnShowSlide(std::move(callback), iType);
    SetDisplay();
    ScrollToTop(sr);
}

void ShopSld::SetDisplay() {
    const size_t k = Idx(DEFINE::SLIDE::SLIDE_SHOP);
    // The flag has to be lowered before the rows run, or a true left by an earlier refresh would
    // keep the arrow on.
    GLOBAL::bUpgrade[k] = false;
    for (SldObjectShop* row : SldObjList) row->SetUpgrade();
    ShowArrow(GLOBAL::bUpgrade[k]);
}

}  // namespace Prj::Slide
