#pragma once
// Base class of every popup. A popup is made from its template by PopupMgr, grows in with a scale and a
// punch on unscaled time (so it also opens while the game is paused), and only then opens the input
// gate GLOBAL::bTouch. Closing has no animation: the object goes at once and the gate opens again.
//
// Derived popups override the steps they add to (OnShowPopup, OnHidePopup, OnHidePopupNow) and call
// the base version first.
// Their buttons follow one rule: act only while GLOBAL::bTouch is set, clear it, do the work, then call
// Calls::Popups::HidePopup().
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace Prj::Popup {

class BasePopup : public engine::Behaviour {
public:
    // Cached by OnSetPopupButton; the popup's own node.
    engine::Node* m_Trans = nullptr;

    virtual void OnSetPopupData() {}
    virtual void OnSetPopupButton();
    virtual void OnShowPopup();
    virtual void EndShowPopup();
    virtual void OnHidePopup();
    virtual void OnHidePopupNow();
    virtual void OnUpdatePopup() {}

    // Second step of OnHidePopup: the popup leaves the screen and the gate opens.
    void EndHidePopup();

    // The usual close button ("TouchClose"): acts once through the gate GLOBAL::bTouch, clicks and closes
    // the popup. Popups whose close does more declare their own.
    void TouchClose();

    // True while the opening animation plays.
    bool IsOpening() const { return m_Opening.IsActive(); }

    void OnDestroy() override;

private:
    void Close();

    engine::Sequence m_Opening;
};

}  // namespace Prj::Popup
