#pragma once
// The base of the five slide panels. A slide lists its purchase rows, refreshes them (SetDisplay) and
// keeps the up arrow of its bottom-bar button current: the arrow shows while something on the slide can
// be bought or taken now (GLOBAL::bUpgrade[type]).
//
// A slide's template entry names its scroll view and the template of its rows; the slide builds one row
// per entry of the row table (Prefabs/Slide/SlideRows.json) when SlideMgr sets it up (BuildRows).
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Node;
}

namespace Prj::Slide {

class BaseSlide : public engine::Behaviour {
public:
    using OnDelegateShowCallBack = std::function<void()>;

    engine::Node* gUpIcon = nullptr;          // the arrow on the bottom-bar button, unselected look
    engine::Node* gUpIconSelected = nullptr;  // the same on the selected look
    engine::Node* m_Trans = nullptr;          // the slide's own node
    OnDelegateShowCallBack ShowDelegate;      // never set or called
    OnDelegateShowCallBack HideDelegate;
    int type = -1;  // the slide index (DEFINE::SLIDE)
    // The mental and muscle slides' buy-amount tabs: the chosen look of x1, x10 and max (BuyAmount).
    std::vector<engine::Node*> gBuyAmount;

    virtual void OnSetPopupData() {}
    virtual void OnSetPopupButton();
    // iType 0: the panel opens from closed; 1: it switches from another slide.
    virtual void OnShowSlide(OnDelegateShowCallBack callback, int iType);
    virtual void OnReload() {}
    virtual void SetDisplay() {}
    virtual void EndShowSlide();
    virtual void OnHideSlide(OnDelegateShowCallBack callback);
    virtual void OnHideSlideNow(OnDelegateShowCallBack callback);
    void EndHideSlide();

    // The rows' buttons end with this: refresh the slide.
    void TouchLevelUp() { SetDisplay(); }
    // A buy-amount tab (0 one level, 1 ten, 2 as many as paid): the choice of both panels.
    void TouchBuyAmount(int amount);

    // Builds the rows from the row table (called once by SlideMgr, before the first refresh).
    virtual void BuildRows() {}

    void Bind(engine::Binder& binder) override;
    void Awake() override;

protected:
    // Arrow on both bottom-bar looks from bUpgrade[type].
    void ShowArrow(bool show);
    // The tutorial cue of steps 2, 5, 7 and 9, when the arrow shows.
    void CueTutorial(int step);
    // Marks the chosen buy-amount tab (the choice may have changed on the other panel).
    void ShowBuyAmount();
    // Places `rows` nodes of `height` one under the other in the content of `viewport` and sizes it.
    static void LayoutContent(engine::Node* viewport, int rows, float height);
    // Scrolls to the top and lays the list out at once.
    static void ScrollToTop(engine::Node* viewport);

    std::string sRowTemplate;  // value "sRowTemplate"
    float fRowHeight = 120;    // value "fRowHeight": the stride of the rows
};

}  // namespace Prj::Slide
