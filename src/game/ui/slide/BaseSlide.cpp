/*
 * Holds what the slide panels share: button handlers, list layout and the GLOBAL flags that
 * describe a panel's state. Showing raises bSlideAni and bSlideShow, and EndShowSlide clears the
 * first; OnHideSlide locks touch, and EndHideSlide clears bSlideShow and unlocks it. A derived
 * slide that animates therefore has to reach the matching End method, or the flags stay as they
 * were.
 */
#include "game/ui/slide/BaseSlide.h"

#include "core/state/GLOBAL.h"
#include "engine/input/ScrollControl.h"
#include "engine/scene/Node.h"
#include "engine/template/Binder.h"
#include "game/calls/SoundCalls.h"
#include "game/calls/TutoCalls.h"
#include "game/ui/slide/BuyAmount.h"
#include "services/sound/SOUND.h"

namespace Prj::Slide {

using Quellin::Global::GLOBAL;

void BaseSlide::Bind(engine::Binder& b) {
    b.BindValue("type", type);
    b.BindValue("sRowTemplate", sRowTemplate);
    b.BindValue("fRowHeight", fRowHeight);
    b.BindNodes("gBuyAmount", gBuyAmount);
}

void BaseSlide::Awake() {
    RegisterHandler("TouchLevelUp", [this] { TouchLevelUp(); });
    RegisterHandler("TouchBuyAmount", [this](int amount) { TouchBuyAmount(amount); });
}

void BaseSlide::TouchBuyAmount(int amount) {
    // Checked before the cast, so a number outside the enum is never stored as the choice.
    if (amount < 0 || amount > static_cast<int>(BuyAmount::Amount::Max)) return;
    Calls::Sound::PlaySFX(Quellin::Global::SOUND::SFX_BTN0);
    BuyAmount::Set(static_cast<BuyAmount::Amount>(amount));
    SetDisplay();
}

void BaseSlide::ShowBuyAmount() {
    const auto chosen = static_cast<size_t>(BuyAmount::Current());
    // The position in gBuyAmount is the Amount value: with ten chosen, entry 1 shows and entries 0
    // and 2 hide.
    for (size_t i = 0; i < gBuyAmount.size(); ++i)
        if (gBuyAmount[i] && gBuyAmount[i]->activeSelf() != (i == chosen))
            gBuyAmount[i]->SetActive(i == chosen);
}

void BaseSlide::OnSetPopupButton() {
    m_Trans = node();
}

void BaseSlide::OnShowSlide(OnDelegateShowCallBack /*callback*/, int /*iType*/) {
    GLOBAL::bSlideAni = true;
    GLOBAL::bSlideShow = true;
}

void BaseSlide::EndShowSlide() {
    GLOBAL::bSlideAni = false;
    GLOBAL::bTouch = true;
}

void BaseSlide::OnHideSlide(OnDelegateShowCallBack /*callback*/) {
    GLOBAL::bTouch = false;
}

// Hides without a motion, so it goes straight to the end state and skips the touch lock.
void BaseSlide::OnHideSlideNow(OnDelegateShowCallBack /*callback*/) {
    EndHideSlide();
}

void BaseSlide::EndHideSlide() {
    if (node()) node()->SetActive(false);
    GLOBAL::bSlideShow = false;
    GLOBAL::bTouch = true;
}

void BaseSlide::ShowArrow(bool show) {
    if (gUpIcon && gUpIcon->activeSelf() != show) gUpIcon->SetActive(show);
    if (gUpIconSelected && gUpIconSelected->activeSelf() != show) gUpIconSelected->SetActive(show);
}

void BaseSlide::CueTutorial(int step) {
    // type is -1 until the template sets it and must not index the array. bUpgrade has to be
    // current before this call.
    if (type < 0 || !GLOBAL::bUpgrade[static_cast<size_t>(type)]) return;
    if (GLOBAL::bTutoCompleted || GLOBAL::bTutoProcess[static_cast<size_t>(step)] || GLOBAL::bTuto) return;
    Calls::Tuto::SetTuto();
}

void BaseSlide::LayoutContent(engine::Node* viewport, int rows, float height) {
    if (!viewport || !viewport->scroll || !viewport->scroll->content) return;
    engine::Node* content = viewport->scroll->content;
    // With 3 rows of height 120 the content is 360 high and the children sit at y 0, -120 and
    // -240. The height comes from rows, the positions from the children, so the two counts should
    // agree.
    content->size = {viewport->size.x, height * static_cast<float>(rows)};
    int i = 0;
    for (const auto& child : content->children()) {
        child->localPosition.x = 0;
        child->localPosition.y = -height * static_cast<float>(i++);
    }
}

void BaseSlide::ScrollToTop(engine::Node* viewport) {
    if (viewport && viewport->scroll) engine::SetScrollPosition(*viewport, 1);
}

}  // namespace Prj::Slide
