/*
 * Handles the two buttons of the tracking consent popup. Both pass the bTouch gate and end in
 * ClosePopup, but TouchRequest first waits for the consent manager's answer, if there is one.
 * Closing from a mini-game scene also leads back to the game scene.
 */
#include "game/popup/PopupATTRequest.h"

#include "core/log/Log.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/scene/Ref.h"
#include "game/calls/SceneCalls.h"
#include "game/calls/SoundCalls.h"
#include "services/consent/ATTManager.h"
#include "services/sound/SOUND.h"

namespace Prj::Popup {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;

void PopupATTRequest::Awake() {
    RegisterHandler("TouchRequest", [this] { TouchRequest(); });
    RegisterHandler("TouchClose", [this] { TouchClose(); });
}

void PopupATTRequest::TouchRequest() {
    if (!GLOBAL::bTouch) return;
    GLOBAL::bTouch = false;
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    // The answer may come after the popup is gone; the Ref then yields null and neither the
    // closing nor the scene change happens. Until the answer comes the gate stays shut, so
    // TouchClose does nothing.
    engine::Ref<PopupATTRequest> self(this);
    auto* consent = Prj::Manager::ATTManager::Instance();
    auto close = [self] {
        if (PopupATTRequest* p = self.Get(); p && !p->IsDestroyed()) p->ClosePopup();
    };
    if (consent)
        consent->Request(close);  // answered in a later frame, once the prompt is answered
    else
        close();
}

void PopupATTRequest::TouchClose() {
    if (!GLOBAL::bTouch) return;
    GLOBAL::bTouch = false;
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    ClosePopup();
}

void PopupATTRequest::ClosePopup() {
    // Destroys the popup's node and opens the gate again, so the rest of this method relies on
    // globals only and not on members.
    OnHidePopup();
    using SCENE = DEFINE::SCENE;
    const auto scene = static_cast<SCENE>(GLOBAL::CurrentSceneIdx);
    if (scene == SCENE::MINI1 || scene == SCENE::MINI2 || scene == SCENE::MINI3 || scene == SCENE::MINI4) {
        // If the change is refused, the popup is closed all the same and the player stays in the
        // mini-game scene.
        if (!Calls::Scene::ChangeScene(SCENE::GAME))
            core::Log::Warn("PopupATTRequest: no scene flow to go back to the game scene");
    }
}

}  // namespace Prj::Popup
