/*
 * Shows the score and jewels held in GLOBAL and pays them out when the player collects. The advert
 * path only changes GLOBAL::miniJewel and the buttons; TouchReward is where the amount is added to
 * GLOBAL::iJewel and saved. Two flags keep this to one pass each: bGet for the doubling,
 * bCollected_ for the payment.
 */
#include "game/popup/PopupMiniResult.h"

#include <string>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/template/Binder.h"
#include "game/calls/AdsCalls.h"
#include "game/calls/AnalyticsCalls.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/SceneCalls.h"
#include "game/calls/SoundCalls.h"
#include "services/sound/SOUND.h"

namespace Prj::Popup {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;

void PopupMiniResult::Bind(engine::Binder& binder) {
    binder.BindNode("tScore", tScore);
    binder.BindNode("tJewel", tJewel);
    binder.BindNodes("gBtns", gBtns);
}

void PopupMiniResult::Awake() {
    RegisterHandler("TouchReward", [this] { TouchReward(); });
    RegisterHandler("TouchRewardAd", [this] { TouchRewardAd(); });
    // The frame's close button collects too: a result is never lost by closing it.
    RegisterHandler("TouchClose", [this] { TouchReward(); });
}

void PopupMiniResult::OnShowPopup() {
    BasePopup::OnShowPopup();
    if (tScore && tScore->text) tScore->text->value = GLOBAL::miniScore.ToString();
    ShowJewel();
    ShowButtons(0);
    bGet = true;
    Calls::Sound::PlaySFX(SOUND::SFX_CHEER);
}

void PopupMiniResult::ShowJewel() {
    if (tJewel && tJewel->text) tJewel->text->value = std::to_string(GLOBAL::miniJewel);
}

// Shows the entry whose index equals group and hides the others; empty entries are skipped.
void PopupMiniResult::ShowButtons(int group) {
    for (size_t i = 0; i < gBtns.size(); ++i)
        if (gBtns[i]) gBtns[i]->SetActive(static_cast<int>(i) == group);
}

void PopupMiniResult::TouchRewardAd() {
    core::Log::Debug("TouchRewardAd");
    if (!GLOBAL::bTouch) return;
    GLOBAL::bTouch = false;
    // The advert answers through a callback that can outlive the popup, so it holds a Ref and not
    // a bare this.
    engine::Ref<PopupMiniResult> self(this);
    auto onResult = [self](bool /*success*/, Tarvik::Ads::IAdvertisement* /*ad*/) {
        // Doubled whatever the advert reports; the popup may be gone by the time it answers.
        if (PopupMiniResult* popup = self.Get(); popup && !popup->IsDestroyed()) popup->GetReward();
    };
    Calls::Ads::ShowAd(Prj::Ads::AdEventType::CommonReward, onResult);
}

// Runs from the advert's callback. The flag drops before the doubling, so with 30 jewels a first
// answer makes 60 and a second one leaves it at 60.
void PopupMiniResult::GetReward() {
    if (!bGet) return;
    bGet = false;
    GLOBAL::miniJewel *= 2;
    ShowJewel();
    ShowButtons(1);
}

void PopupMiniResult::TouchReward() {
    core::Log::Debug("TouchReward");
    // TouchRewardAd leaves the gate shut, so collecting opens it again, even on a repeated press.
    GLOBAL::bTouch = true;
    // Collecting does not look at the gate, so a second press before the scene goes must not pay again.
    if (bCollected_) return;
    bCollected_ = true;
    GLOBAL::iJewel += GLOBAL::miniJewel;
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    Calls::Analytics::onMiniCompleted(GLOBAL::iSelectMiniType);
    ++GLOBAL::iStatMinigames;
    // The index is checked before SetMini gets it; a wrong one is only logged, and the jewels are
    // still saved below.
    if (GLOBAL::iSelectMiniType >= 0 && GLOBAL::iSelectMiniType < DEFINE::MINI_MAX)
        Calls::Save::SetMini(GLOBAL::iSelectMiniType);
    else
        core::Log::Error("TouchReward: " + std::to_string(GLOBAL::iSelectMiniType) +
                         " is not a mini-game; no rest");
    Calls::Save::SaveJewel();
    Calls::Save::SaveMiniTime();
    Calls::Sound::PlayBGM(SOUND::BGM_GAME, true);
    Calls::Popups::HidePopup();
    // With a popup waiting, the scene stays so that the popup can open here.
    if (Calls::Popups::HasWaitPopup()) return;
    if (!Calls::Scene::ChangeScene(DEFINE::SCENE::GAME))
        core::Log::Error("PopupMiniResult: no scene manager; the scene stays");
}

}  // namespace Prj::Popup
