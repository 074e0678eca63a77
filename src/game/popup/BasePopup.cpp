/*
 * Runs a popup from its opening animation to the destruction of its node, keeping two global flags
 * in step: bPopupShow is set while a popup is up, and bTouch is the input gate. OnShowPopup starts
 * the tween and EndShowPopup opens the gate once it completes. The hide methods all end in Close,
 * and open the gate again after it.
 */
#include "game/popup/BasePopup.h"

#include "core/log/Log.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SoundCalls.h"
#include "services/sound/SOUND.h"

namespace Prj::Popup {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;

namespace {
engine::Vec3 ToVec3(const core::Vector3& v) {
    return {v.x, v.y, v.z};
}
}  // namespace

void BasePopup::OnSetPopupButton() {
    m_Trans = node();
}

// Leaves bTouch alone: the gate opens only in EndShowPopup, so whoever opens the popup decides
// whether input is blocked meanwhile.
void BasePopup::OnShowPopup() {
    GLOBAL::bPopupShow = true;
    engine::Node* trans = node();
    trans->localPosition = ToVec3(DEFINE::POPUP_STARTPOS);
    trans->localScale =
        engine::Vec3{DEFINE::POPUP_SCALE_MIN, DEFINE::POPUP_SCALE_MIN, DEFINE::POPUP_SCALE_MIN};

    auto& tweens = engine().tweens();
    constexpr float punch = DEFINE::POPUP_PUNCH_SCALE;
    // Showing the popup again during its animation would otherwise leave two sequences driving the
    // same scale.
    m_Opening.Kill();
    m_Opening = tweens.CreateSequence();
    // The popup may be closed while it grows: the callback must not reach a destroyed popup.
    engine::Ref<BasePopup> self(this);
    m_Opening.Append(tweens.Scale(trans, DEFINE::POPUP_SCALE_MAX, DEFINE::POPUP_ANI_TIME))
        .Append(tweens.PunchScale(trans, {punch, punch, punch}, DEFINE::POPUP_ANI_TIME2, 10, 1))
        .SetUnscaled(true)
        .OnComplete([self] {
            if (BasePopup* p = self.Get(); p && !p->IsDestroyed()) p->EndShowPopup();
        });
}

void BasePopup::EndShowPopup() {
    constexpr float s = DEFINE::POPUP_SCALE_MAX;
    // Sets the exact resting scale, whatever value the punch ended on.
    node()->localScale = engine::Vec3{s, s, s};
    GLOBAL::bTouch = true;
}

void BasePopup::OnHidePopup() {
    GLOBAL::bTouch = false;
    EndHidePopup();
}

void BasePopup::EndHidePopup() {
    GLOBAL::bPopupShow = false;
    Close();
    GLOBAL::bTouch = true;
}

void BasePopup::OnHidePopupNow() {
    GLOBAL::bPopupShow = false;
    Close();
    GLOBAL::bTouch = true;
}

void BasePopup::TouchClose() {
    core::Log::Debug("TouchClose");
    // Clearing the gate makes a second tap return here; it stays closed until a hide step opens it
    // again.
    if (!GLOBAL::bTouch) return;
    GLOBAL::bTouch = false;
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    Calls::Popups::HidePopup();
}

void BasePopup::Close() {
    // A popup closed while it still grows must not open the gate later from its animation.
    m_Opening.Kill();
    engine().Destroy(node());
}

void BasePopup::OnDestroy() {
    // Covers a popup destroyed by another route than Close, such as with its scene.
    m_Opening.Kill();
}

}  // namespace Prj::Popup
