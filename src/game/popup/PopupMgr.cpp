/*
 * Creates popups from named templates and lets one through at a time, with GLOBAL::bPopupShow as
 * the shared gate. A request that finds the gate shut goes into the waiting list; Update polls
 * that list and opens its front entry once the gate is open. The hide calls end in Close, which
 * hands the closing to the popup itself, then removes its id and lowers the blocker. On that
 * normal path Close leaves bPopupShow alone, so the next popup waits until the flag is cleared
 * elsewhere.
 */
#include "game/popup/PopupMgr.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/template/BehaviourRegistry.h"
#include "engine/template/Binder.h"
#include "game/popup/BasePopup.h"

namespace Prj::Popup {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

namespace {

// Guards the index into DEFINE::POPUP_NAME: with a count of N, ids 0 to N-1 pass, while negative
// ids and ids from N up are refused.
bool HasTemplateName(PopupMgr::POPUP id) {
    const int i = static_cast<int>(id);
    return i >= 0 && static_cast<size_t>(i) < DEFINE::kPopupNameCount;
}

std::string IdText(PopupMgr::POPUP id) {
    return std::to_string(static_cast<int>(id));
}

}  // namespace

void PopupMgr::Bind(engine::Binder& binder) {
    binder.BindNode("goParent", goParent);
    binder.BindNode("gBlocker", gBlocker);
    binder.BindValue("sPopupPath", sPopupPath);
}

void PopupMgr::Awake() {
    core::Log::Debug("PopupMgr Init");
    ShowBlocker(false);
}

void PopupMgr::Update() {
    ShowWaitPopup();
}

void PopupMgr::ShowBlocker(bool show) {
    if (gBlocker) gBlocker->SetActive(show);
}

// The node may still be reachable while it waits for destruction. Such a node counts as no popup,
// which sends Close into its fallback branch.
BasePopup* PopupMgr::CurrentPopup() const {
    engine::Node* p = Popup.Get();
    return p && !p->IsDestroyPending() ? p->GetBehaviour<BasePopup>() : nullptr;
}

void PopupMgr::ShowPopup(POPUP popupIdx) {
    if (GLOBAL::bTuto) return;
    if (!HasTemplateName(popupIdx)) {
        assert(!"ShowPopup: this popup id has no template");
        core::Log::Error("ShowPopup: popup id " + IdText(popupIdx) + " has no template; ignored");
        return;
    }
    const std::string_view name = DEFINE::POPUP_NAME[static_cast<size_t>(popupIdx)];
    // The id was checked above, so one without a template never reaches the waiting list from
    // here.
    if (GLOBAL::bPopupShow) {
        AddWaitPopup(popupIdx);
        return;
    }

    // Gate and blocker are set before the popup is built, so a request made during the build is
    // queued. The failure path below has to undo both.
    GLOBAL::bPopupShow = true;
    ShowBlocker(true);

    auto& eng = engine();
    const std::string path = sPopupPath + std::string(name);
    engine::Node* created = nullptr;
    if (!eng.templates().Exists(path))
        core::Log::Error("BasePopup not found : no template \"" + path + "\"");
    else
        created = eng.Instantiate(path, goParent);  // a broken template logs its own line
    BasePopup* popup = created ? created->GetBehaviour<BasePopup>() : nullptr;
    if (created && !popup) core::Log::Error("BasePopup not found : \"" + path + "\" has no popup class");
    if (!popup) {
        // Nothing can be shown: leave the scene usable instead of blocked behind an empty blocker.
        if (created) eng.Destroy(created);
        GLOBAL::bPopupShow = false;
        ShowBlocker(false);
        return;
    }

    constexpr float s = DEFINE::POPUP_SCALE_MIN;
    created->localScale = engine::Vec3{s, s, s};
    created->localPosition =
        engine::Vec3{DEFINE::POPUP_STARTPOS.x, DEFINE::POPUP_STARTPOS.y, DEFINE::POPUP_STARTPOS.z};
    // Stored before OnShowPopup runs, so CurrentPopup already finds the new popup if it is asked
    // for during that call.
    Popup = created;
    popup->OnShowPopup();

    m_ActivePopup.push_back(popupIdx);
    curIdx = popupIdx;
    // The popup may have been waiting as well; its first waiting entry goes, so that entry does
    // not open it again.
    if (auto it = std::find(m_RevPopupList.begin(), m_RevPopupList.end(), popupIdx);
        it != m_RevPopupList.end())
        m_RevPopupList.erase(it);
}

void PopupMgr::ShowWaitPopup() {
    if (m_RevPopupList.empty() || GLOBAL::bPopupShow) return;
    // Only the first waiting popup opens; the ones behind it are dropped.
    const POPUP first = m_RevPopupList.front();
    // The id is copied out first because ShowPopup may erase it from the list. With A, B, C
    // waiting, A opens and B and C are cleared.
    ShowPopup(first);
    m_RevPopupList.clear();
}

void PopupMgr::HidePopup() {
    if (m_ActivePopup.empty()) return;
    Close(m_ActivePopup.front(), CloseKind::Normal);
}

void PopupMgr::HidePopup(POPUP popupIdx) {
    if (std::find(m_ActivePopup.begin(), m_ActivePopup.end(), popupIdx) == m_ActivePopup.end()) return;
    Close(popupIdx, CloseKind::Normal);
}

void PopupMgr::HidePopupNow() {
    if (m_ActivePopup.empty()) return;
    Close(m_ActivePopup.front(), CloseKind::Now);
}

void PopupMgr::Close(POPUP popupIdx, CloseKind kind) {
    if (BasePopup* popup = CurrentPopup()) {
        if (kind == CloseKind::Now)
            popup->OnHidePopupNow();
        else
            popup->OnHidePopup();
    } else {
        // The popup object went away without closing (or lost its class): do what its close would have
        // done, or the scene stays blocked with nothing on screen.
        core::Log::Error("BasePopup not found : popup " + IdText(popupIdx) + " has no popup object");
        if (engine::Node* p = Popup.Get()) engine().Destroy(p);
        GLOBAL::bPopupShow = false;
        GLOBAL::bTouch = true;
    }
    // Searched again by value after the popup's hide call, so no iterator is held across code that
    // could change the list.
    if (auto it = std::find(m_ActivePopup.begin(), m_ActivePopup.end(), popupIdx); it != m_ActivePopup.end())
        m_ActivePopup.erase(it);
    ShowBlocker(false);
}

void PopupMgr::AddWaitPopup(POPUP popupIdx) {
    if (std::find(m_RevPopupList.begin(), m_RevPopupList.end(), popupIdx) == m_RevPopupList.end())
        m_RevPopupList.push_back(popupIdx);
}

// Goes in front of the list and so opens next. Unlike AddWaitPopup it does not look for a
// duplicate.
void PopupMgr::InsertWaitPopup(POPUP popupIdx) {
    m_RevPopupList.insert(m_RevPopupList.begin(), popupIdx);
}

void RegisterPopupMgrBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<PopupMgr>("PopupMgr");
}

}  // namespace Prj::Popup
