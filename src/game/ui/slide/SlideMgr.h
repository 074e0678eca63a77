#pragma once
// The five slide panels of the game screen (mental, muscle, job, home, shop): which one is shown, the
// panel container that rises from below the screen, its close button and the looks of the bottom bar.
//
// Scene wiring (the game scene template):
//   - a mount node carrying { "class": "SlideMgr" } at the canvas origin, drawn below the bottom bar.
//     When it wakes it loads the panel template (value "sPanelPath", default "Prefabs/Slide/SlidePanel")
//     under itself: the container, the close button and the five slides with their rows.
//   - the bottom bar's five buttons, named BtnMental, BtnMuscle, BtnJob, BtnHome, BtnShop (onClick
//     TouchMental ... TouchShop), each with the children "Selected" and "NoneSelected" (its two looks)
//     and the up arrows "UpIcon" (on the unselected look) and "UpIconSelected" (on the selected look);
//     optional "UpAni" / "UpAniSelected". The fields gSelected, gNoneSelected, gUpAni, gUpAniSelected,
//     gUpIcon and gUpIconSelected (5 paths each) may bind them instead; whatever is not bound is found by
//     these names anywhere in the scene. A missing node is logged once and that look is left alone.
#include <string>
#include <vector>

#include "core/state/DEFINE.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/tween/Tween.h"
#include "game/ui/slide/BaseSlide.h"

namespace engine {
class Node;
}

namespace Prj::UI {

class SlideMgr : public engine::SceneSingleton<SlideMgr> {
public:
    using SLIDE = Quellin::Global::DEFINE::SLIDE;
    using BaseSlide = Prj::Slide::BaseSlide;

    std::vector<engine::Node*> gSlideList;  // the 5 slide roots, by slide index
    std::vector<BaseSlide*> SlideList;      // their slide components, by slide index
    std::vector<engine::Node*> gSelected;   // bottom-bar looks per slide index
    std::vector<engine::Node*> gNoneSelected;
    int curIdx = -1;               // the shown slide, -1 when none
    engine::Node* rect = nullptr;  // the panel container every slide sits in
    engine::Node* gCloseBtn = nullptr;
    std::vector<engine::Node*> gUpAni;  // arrow animations on the bottom bar (only ever hidden)
    std::vector<engine::Node*> gUpAniSelected;
    float fMoveX = 0;  // not used
    int iMoveCnt = 0;  // not used

    std::string sPanelPath = "Prefabs/Slide/SlidePanel";

    // --- Operations ---
    void ShowSlide(int slideIdx, BaseSlide::OnDelegateShowCallBack callback = {});  // callback ignored
    void HideSlide(BaseSlide::OnDelegateShowCallBack callback = {});                // callback ignored
    void SetDisplay();     // every slide: rows and bottom-bar arrows
    void SetCurDisplay();  // the shown slide only
    void SetAni();
    void SetHideAni();
    void ShowUpAni(int iType);
    void HideUpAni();
    void HideSideObj();

    // --- Buttons ---
    void TouchMental();
    void TouchMuscle();
    void TouchJob();
    void TouchHome();
    void TouchShop();
    void TouchClose();

    // True while the container's closing tween runs (the hide end has not come yet).
    bool IsClosing() const { return closing_; }

    // --- Lifecycle ---
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Start() override;

private:
    void FindBottomBar();
    void LoadPanel();
    void TouchSlide(SLIDE slide);
    void EndHide();

    std::vector<engine::Node*> upIcon_;  // per slide index, handed to the slides
    std::vector<engine::Node*> upIconSelected_;
    engine::Tween moveTween_;
    bool closing_ = false;
};

}  // namespace Prj::UI
