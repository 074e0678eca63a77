/*
 * Waits for GLOBAL::ScreenShot to be filled, fits the picture into its frame and passes a share on
 * to the chosen target. GetImg checks by starting itself anew each second. The character's
 * animation is started again from whichever comes first, the picture's arrival or OnDestroy.
 */
#include "game/popup/PopupShare.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/log/Log.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/template/Binder.h"
#include "game/calls/CharacterCalls.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/ShareCalls.h"
#include "game/calls/SoundCalls.h"
#include "services/sound/SOUND.h"

namespace Prj::Popup {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;

void PopupShare::Bind(engine::Binder& binder) {
    binder.BindNode("shareImg", shareImg);
    binder.BindNode("gWaiting", gWaiting);
}

void PopupShare::Awake() {
    RegisterHandler("TouchFacebook", [this] { TouchShare(0); });
    RegisterHandler("TouchTwitter", [this] { TouchShare(1); });
    RegisterHandler("TouchShare", [this] { TouchShare(2); });
    RegisterHandler("TouchClose", [this] { TouchClose(); });
}

void PopupShare::OnShowPopup() {
    BasePopup::OnShowPopup();
    if (shareImg) shareImg->SetActive(false);
    StartCoroutine("GetImg", GetImg());
}

// Each run makes one check. If the capture is still empty, it starts a successor under the same
// name and ends, so there is no limit on the number of checks.
engine::Routine PopupShare::GetImg() {
    co_await engine::WaitForSeconds(1);
    ++checks_;
    if (GLOBAL::ScreenShot.IsEmpty()) {
        StartCoroutine("GetImg", GetImg());
        co_return;
    }
    const core::Image& shot = GLOBAL::ScreenShot;
    core::Log::Debug("w:" + std::to_string(shot.width) + " / h:" + std::to_string(shot.height));
    // Comes before the checks on the picture, so the character moves again even when the capture
    // cannot be shown.
    RestartAnimation();
    if (!shareImg || !shareImg->sprite || !shot.IsConsistent()) {
        core::Log::Warn("err :the share picture cannot be shown");
        co_return;
    }
    // The whole capture, centred, fitted into the picture frame (a full-resolution capture is wider than
    // the popup).
    const float frame = std::max(shareImg->size.x, shareImg->size.y);
    // Scales by the longer side, which keeps the proportions. A 1000 by 2000 capture in a frame of
    // 500 gets a fit of 0.25 and becomes 250 by 500.
    const float fit = frame / static_cast<float>(std::max(shot.width, shot.height));
    shareImg->size = {static_cast<float>(shot.width) * fit, static_cast<float>(shot.height) * fit};
    // The sprite gets its own Image object, so it does not depend on the global one staying in
    // place.
    shareImg->sprite->image = std::make_shared<const core::Image>(shot);
    shareImg->SetActive(true);
    if (gWaiting) gWaiting->SetActive(false);
}

// Called from both GetImg and OnDestroy; the flag lets only the first call through.
void PopupShare::RestartAnimation() {
    if (animationRestarted_) return;
    animationRestarted_ = true;
    Calls::Character::PlayAni(true);
}

void PopupShare::TouchShare(int _iType) {
    if (!GLOBAL::bTouch || shared_) return;
    shared_ = true;
    core::Log::Debug("TouchShare : " + std::to_string(_iType));
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    Calls::Share::ShareTo(_iType, false);
    const auto cnt = static_cast<size_t>(DEFINE::ACHIVEMENT::SHARECNT);
    // Counts the share as soon as it has been handed over; no result is waited for.
    GLOBAL::AchiveData[cnt] += 1;
    Calls::Save::SaveAchive(static_cast<int>(cnt));
    // The gate stays shut until the popup is gone, so a second tap shares nothing more.
    GLOBAL::bTouch = false;
    Calls::Popups::HidePopup();
}

void PopupShare::TouchClose() {
    core::Log::Debug("TouchClose");
    if (!GLOBAL::bTouch) return;
    GLOBAL::bTouch = false;
    Calls::Popups::HidePopup();
}

void PopupShare::OnDestroy() {
    // Closed before the picture came: the character must not stay frozen.
    RestartAnimation();
    BasePopup::OnDestroy();
}

}  // namespace Prj::Popup
