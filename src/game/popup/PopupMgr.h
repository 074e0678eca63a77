#pragma once
// Shows one popup at a time over a full-screen input blocker. Popups asked for while another one is on
// screen wait in m_RevPopupList; once the screen is free, the first waiting one opens and the rest of
// the list is dropped. Requests made while the main tutorial runs (GLOBAL::bTuto) are dropped.
//
// One manager per scene that shows popups; it registers itself in Inst when it wakes. Its template
// entry binds the parent of the popups and the blocker (see assets/Prefabs/Popup/Common/README.md):
//   { "class": "PopupMgr", "fields": { "goParent": "PopupParent", "gBlocker": "Blocker" } }
// Popups are made from "Prefabs/Popup/" + DEFINE::POPUP_NAME[id]; the value "sPopupPath" replaces the
// folder (test scenes point it at their own templates).
#include <string>
#include <vector>

#include "core/state/DEFINE.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class BehaviourRegistry;
}

namespace Prj::Popup {

class BasePopup;

class PopupMgr : public engine::SceneSingleton<PopupMgr> {
public:
    using POPUP = Quellin::Global::DEFINE::POPUP;

    engine::Node* goParent = nullptr;   // popups are made under it
    engine::Node* gBlocker = nullptr;   // swallows touches on the scene while a popup is up
    engine::Ref<engine::Node> Popup;    // the popup made last (the one on screen)
    std::vector<POPUP> m_RevPopupList;  // waiting ids, first in front
    std::vector<POPUP> m_ActivePopup;   // ids shown and not yet closed
    POPUP curIdx = POPUP::NONE;         // id of the popup shown last (the back key reads it)
    std::string sPopupPath = "Prefabs/Popup/";

    void ShowPopup(POPUP popupIdx);
    void HidePopup();
    void HidePopup(POPUP popupIdx);
    void HidePopupNow();
    void AddWaitPopup(POPUP popupIdx);
    void InsertWaitPopup(POPUP popupIdx);
    void ShowWaitPopup();
    bool HasWaitPopup() const { return !m_RevPopupList.empty(); }

    // The popup component of the popup on screen, nullptr when none.
    BasePopup* CurrentPopup() const;

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Update() override;

private:
    enum class CloseKind { Normal, Now };
    void Close(POPUP popupIdx, CloseKind kind);
    void ShowBlocker(bool show);
};

// Registers PopupMgr (the popups register themselves where they are written).
void RegisterPopupMgrBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Prj::Popup
