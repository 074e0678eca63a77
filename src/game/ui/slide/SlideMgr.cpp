/*
 * Runs the bottom bar and the one moving panel that holds the slides, with one slide up at a time.
 * Awake finds the bar's nodes, loads the panel and files its slides by type. Bar touches go
 * through TouchSlide to ShowSlide; TouchClose goes to HideSlide, which finishes in EndHide. curIdx
 * is the slide that is up, or -1, and stays set until the panel is down. GLOBAL::bSlideShow tells
 * an opening from a switch, closing_ holds off touches during the way down, and moveTween_ is the
 * single movement under way.
 */
#include "game/ui/slide/SlideMgr.h"

#include <array>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/template/Binder.h"
#include "game/calls/BgCalls.h"
#include "game/calls/CharacterCalls.h"
#include "game/calls/HudCalls.h"
#include "game/calls/SkillCalls.h"
#include "game/calls/SoundCalls.h"
#include "game/calls/TutoCalls.h"
#include "services/sound/SOUND.h"

namespace Prj::UI {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;

namespace {

constexpr size_t kSlides = DEFINE::kSlideCount;
// Entry i belongs to the slide of type i, here and in kTutoStep, so both must keep the order of
// DEFINE::SLIDE.
constexpr std::array<const char*, kSlides> kBarButtons{"BtnMental", "BtnMuscle", "BtnJob", "BtnHome",
                                                       "BtnShop"};
// The tutorial step that waits for each bottom-bar button.
constexpr std::array<int, kSlides> kTutoStep{2, 5, 7, 9, 11};

// Accepts null, so callers can pass a node that was not found, and skips the call when the state
// is already right.
void Show(engine::Node* n, bool show) {
    if (n && n->activeSelf() != show) n->SetActive(show);
}

}  // namespace

void SlideMgr::Bind(engine::Binder& b) {
    b.BindNodes("gSelected", gSelected);
    b.BindNodes("gNoneSelected", gNoneSelected);
    b.BindNodes("gUpAni", gUpAni);
    b.BindNodes("gUpAniSelected", gUpAniSelected);
    b.BindNodes("gUpIcon", upIcon_);
    b.BindNodes("gUpIconSelected", upIconSelected_);
    b.BindValue("sPanelPath", sPanelPath);
}

void SlideMgr::Awake() {
    curIdx = -1;
    RegisterHandler("TouchMental", [this] { TouchMental(); });
    RegisterHandler("TouchMuscle", [this] { TouchMuscle(); });
    RegisterHandler("TouchJob", [this] { TouchJob(); });
    RegisterHandler("TouchHome", [this] { TouchHome(); });
    RegisterHandler("TouchShop", [this] { TouchShop(); });
    RegisterHandler("TouchClose", [this] { TouchClose(); });
    // The bar comes before the panel because LoadPanel hands the icons found here to the slides.
    // SetHideAni comes after both, once the animation lists are filled.
    FindBottomBar();
    LoadPanel();
    SetHideAni();
}

void SlideMgr::Start() {
    // Labels and arrows are current from the first frame, not only from the first income tick.
    SetDisplay();
}

void SlideMgr::FindBottomBar() {
    // The buttons lie outside this node's own subtree, so the search starts from the topmost
    // parent.
    engine::Node* top = node();
    while (top->parent()) top = top->parent();
    // Each entry refers to the member list itself, so filling look.list fills the member.
    struct Look {
        std::vector<engine::Node*>& list;
        const char* child;
        bool required;
    };
    Look looks[] = {{gSelected, "Selected", true}, {gNoneSelected, "NoneSelected", true},
                    {upIcon_, "UpIcon", true},     {upIconSelected_, "UpIconSelected", true},
                    {gUpAni, "UpAni", false},      {gUpAniSelected, "UpAniSelected", false}};
    for (Look& look : looks) look.list.resize(kSlides, nullptr);
    for (size_t i = 0; i < kSlides; ++i) {
        engine::Node* button = top->FindDeep(kBarButtons[i]);
        for (Look& look : looks) {
            // A node bound by the template wins; only empty places are searched for.
            if (look.list[i]) continue;
            look.list[i] = button ? button->FindDeep(look.child) : nullptr;
            if (!look.list[i] && look.required)
                core::Log::Warn(std::string("SlideMgr: bottom bar has no ") + kBarButtons[i] + "/" +
                                look.child);
        }
    }
}

void SlideMgr::LoadPanel() {
    // Both lists get their full length before anything can fail, so indexing by slide number stays
    // in range even when the panel does not load.
    gSlideList.assign(kSlides, nullptr);
    SlideList.assign(kSlides, nullptr);
    engine::Node* panel = engine().Instantiate(sPanelPath, node());
    if (!panel) return;  // the loader has logged the content fault
    rect = panel->FindDeep("Container");
    if (!rect) rect = panel;
    gCloseBtn = panel->FindDeep("BtnClose");
    std::vector<BaseSlide*> slides;
    panel->GetBehavioursInChildren(slides);
    for (BaseSlide* s : slides) {
        // The first slide of a type keeps the slot; a repeated or out-of-range one is logged and
        // left out.
        if (s->type < 0 || static_cast<size_t>(s->type) >= kSlides ||
            SlideList[static_cast<size_t>(s->type)]) {
            core::Log::Error("SlideMgr: " + sPanelPath + " has a slide with a bad or repeated type");
            continue;
        }
        const auto k = static_cast<size_t>(s->type);
        SlideList[k] = s;
        gSlideList[k] = s->node();
        s->OnSetPopupButton();
        s->gUpIcon = upIcon_[k];
        s->gUpIconSelected = upIconSelected_[k];
        s->BuildRows();
        // Each slide stays hidden until ShowSlide picks it.
        Show(s->node(), false);
    }
    for (size_t k = 0; k < kSlides; ++k)
        if (!SlideList[k]) core::Log::Error("SlideMgr: " + sPanelPath + " lacks slide " + std::to_string(k));
    rect->localPosition = {DEFINE::SLIDE_STARTPOS.x, DEFINE::SLIDE_STARTPOS.y, DEFINE::SLIDE_STARTPOS.z};
    Show(gCloseBtn, false);
}

void SlideMgr::ShowSlide(int slideIdx, BaseSlide::OnDelegateShowCallBack /*callback*/) {
    // A slot that LoadPanel left empty is ignored here, so curIdx only ever names a slide that
    // exists.
    if (slideIdx < 0 || static_cast<size_t>(slideIdx) >= kSlides || !SlideList[static_cast<size_t>(slideIdx)])
        return;
    // 0 opens the panel from below, 1 switches slides while it is already up. A switch plays no
    // sound and moves nothing else in the scene.
    int iType = 0;
    if (GLOBAL::bSlideShow) {
        if (slideIdx == curIdx) return;
        if (curIdx >= 0) Show(gSlideList[static_cast<size_t>(curIdx)], false);
        iType = 1;
    } else {
        Calls::Sound::PlaySFX(SOUND::SFX_SLIDE0);
        Calls::Character::MoveUp();
        Calls::Bg::MoveUpBg();
        Calls::Hud::MoveUp();
        Calls::Skill::MoveUp();
    }
    // An opening still under way ends here: its slide is replaced or snapped into place.
    moveTween_.Kill(false);
    curIdx = slideIdx;
    BaseSlide* slide = SlideList[static_cast<size_t>(slideIdx)];
    Show(gSlideList[static_cast<size_t>(slideIdx)], true);
    slide->OnShowSlide({}, iType);
    if (rect) {
        // A switch puts the panel straight at its end position and ends the show at once. That
        // also covers a switch made while the panel was still rising.
        if (iType == 1) {
            rect->localPosition = {DEFINE::SLIDE_ANI_ENDPOS.x, DEFINE::SLIDE_ANI_ENDPOS.y,
                                   DEFINE::SLIDE_ANI_ENDPOS.z};
            slide->EndShowSlide();
        } else {
            rect->localPosition = {DEFINE::SLIDE_STARTPOS.x, DEFINE::SLIDE_STARTPOS.y,
                                   DEFINE::SLIDE_STARTPOS.z};
            moveTween_ = engine()
                             .tweens()
                             .MoveLocalY(rect, DEFINE::SLIDE_ANI_ENDPOS.y, DEFINE::SLIDE_IN_TIME)
                             .OnComplete([this] {
                                 // Looks the slide up when the movement ends, so it acts on the
                                 // one that is current then.
                                 if (curIdx >= 0 && SlideList[static_cast<size_t>(curIdx)])
                                     SlideList[static_cast<size_t>(curIdx)]->EndShowSlide();
                             });
            Show(gCloseBtn, true);
        }
    } else {
        slide->EndShowSlide();
    }
    // Has to follow OnShowSlide, since SetAni does nothing while GLOBAL::bSlideShow is false.
    SetAni();
}

void SlideMgr::HideSlide(BaseSlide::OnDelegateShowCallBack /*callback*/) {
    // Closing is one-way: a second close (or a close with nothing up) would run the hide end twice.
    if (!GLOBAL::bSlideShow || closing_ || curIdx < 0) return;
    for (size_t i = 0; i < kSlides; ++i) {
        Show(i < gSelected.size() ? gSelected[i] : nullptr, false);
        Show(i < gNoneSelected.size() ? gNoneSelected[i] : nullptr, true);
    }
    Calls::Sound::PlaySFX(SOUND::SFX_SLIDE1);
    Calls::Character::MoveDown();
    Calls::Bg::MoveDownBg();
    Calls::Hud::MoveDown();
    Calls::Skill::MoveDown();
    // Closing during the opening: the killed movement will not report its end, so EndShowSlide is
    // called by hand and the slide still gets its show end before its hide end.
    if (moveTween_.IsActive()) {
        moveTween_.Kill(false);
        SlideList[static_cast<size_t>(curIdx)]->EndShowSlide();
    }
    // Stays true until EndHide, which runs when the movement ends, or directly below when there is
    // no panel to move.
    closing_ = true;
    if (rect)
        moveTween_ = engine()
                         .tweens()
                         .MoveLocalY(rect, DEFINE::SLIDE_STARTPOS.y, DEFINE::SLIDE_IN_TIME)
                         .OnComplete([this] { EndHide(); });
    Show(gCloseBtn, false);
    if (!rect) EndHide();
}

void SlideMgr::EndHide() {
    closing_ = false;
    GLOBAL::bSlideShow = false;
    if (curIdx >= 0) {
        BaseSlide* slide = SlideList[static_cast<size_t>(curIdx)];
        slide->OnHideSlide({});
        // The gate opens again once the panel is down, as after any panel or popup has finished hiding.
        slide->EndHideSlide();
    }
    // Cleared last, because the hide calls above still need the index.
    curIdx = -1;
}

void SlideMgr::SetDisplay() {
    for (BaseSlide* s : SlideList)
        if (s) s->SetDisplay();
}

void SlideMgr::SetCurDisplay() {
    if (curIdx >= 0 && SlideList[static_cast<size_t>(curIdx)])
        SlideList[static_cast<size_t>(curIdx)]->SetDisplay();
}

void SlideMgr::SetAni() {
    // With no slide up, the marks stay as HideSlide left them.
    if (!GLOBAL::bSlideShow) return;
    for (size_t i = 0; i < kSlides; ++i) {
        const bool selected = static_cast<int>(i) == curIdx;
        Show(i < gSelected.size() ? gSelected[i] : nullptr, selected);
        Show(i < gNoneSelected.size() ? gNoneSelected[i] : nullptr, !selected);
    }
}

void SlideMgr::SetHideAni() {
    for (engine::Node* n : gUpAni) Show(n, false);
    for (engine::Node* n : gUpAniSelected) Show(n, false);
}

void SlideMgr::ShowUpAni(int /*iType*/) {}
void SlideMgr::HideUpAni() {}
void SlideMgr::HideSideObj() {}

void SlideMgr::TouchSlide(SLIDE slide) {
    if (GLOBAL::bPopupShow) return;
    // While the panel goes down the bottom bar waits for it: the closing is not undone half way.
    if (closing_) return;
    const size_t k = Idx(slide);
    ShowSlide(static_cast<int>(k));
    // The tutorial moves on only if it is waiting for this very button: the job button is slide 2,
    // so GLOBAL::tutoIdx must be 7 and step 7 not yet done.
    const int s = kTutoStep[k];
    if (!GLOBAL::bTutoCompleted && !GLOBAL::bTutoProcess[static_cast<size_t>(s)] && GLOBAL::bTuto &&
        GLOBAL::tutoIdx == s) {
        Calls::Tuto::NextTuto();
        // The shop's step advances the tutorial without calling SetTuto.
        if (slide != SLIDE::SLIDE_SHOP) Calls::Tuto::SetTuto();
    }
}

void SlideMgr::TouchMental() {
    TouchSlide(SLIDE::SLIDE_MENTAL);
}
void SlideMgr::TouchMuscle() {
    TouchSlide(SLIDE::SLIDE_MUSCLE);
}
void SlideMgr::TouchJob() {
    TouchSlide(SLIDE::SLIDE_JOB);
}
void SlideMgr::TouchHome() {
    TouchSlide(SLIDE::SLIDE_HOME);
}
void SlideMgr::TouchShop() {
    TouchSlide(SLIDE::SLIDE_SHOP);
}

void SlideMgr::TouchClose() {
    // While a popup is up the close button is ignored, as the bar buttons are.
    if (GLOBAL::bPopupShow) return;
    HideSlide();
}

}  // namespace Prj::UI
