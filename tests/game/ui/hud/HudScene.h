#pragma once
// The game scene with a new game loaded, for the HUD's scene tests: the HUD, the popup layer, the
// character, sound and ads are registered, the other managers are left out by the composer. The popup manager
// looks for popups in an empty folder, so every popup a button asks for is logged and none blocks the screen.
#include <memory>
#include <string>

#include "core/save/DataMgr.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/popup/PopupMgr.h"
#include "game/ui/UiMgr.h"
#include "game/ui/character/CharacterBehaviours.h"
#include "game/ui/utils/Utils.h"
#include "services/ads/AdsMgr.h"
#include "services/sound/SoundMgr.h"

namespace hudtest {

struct HudOptions {
    std::string locale = "English";
};

struct HudScene {
    explicit HudScene(HudOptions o = {}) {
        Quellin::Global::GLOBAL::ResetForTests();
        data = std::make_unique<Quellin::Manager::DataMgr>(core::SaveStore::kInMemory);
        data->LoadData(false);
        Quellin::Global::GLOBAL::sLocale = o.locale;
        engine::HarnessOptions ho;
        ho.scene = "GameScene";
        ho.setup = [](engine::Engine& e) {
            Prj::UI::RegisterHudBehaviours(e.registry());
            Prj::Popup::RegisterPopupMgrBehaviours(e.registry());
            Prj::UI::RegisterCharacterBehaviours(e.registry());
            Quellin::Manager::RegisterSoundBehaviours(e.registry());
            Prj::Manager::RegisterAdsBehaviours(e.registry());
        };
        h = std::make_unique<engine::SceneHarness>(ho);
        h->StepFrames(2);
        if (Prj::Popup::PopupMgr::Inst)
            Prj::Popup::PopupMgr::Inst->sPopupPath = "Prefabs/Popup/HudTestEmpty/";
    }
    ~HudScene() {
        h.reset();
        data.reset();
        Quellin::Global::GLOBAL::ResetForTests();
        Quellin::util::Utils::SetSeedSource({});
    }
    HudScene(const HudScene&) = delete;
    HudScene& operator=(const HudScene&) = delete;

    std::unique_ptr<Quellin::Manager::DataMgr> data;
    std::unique_ptr<engine::SceneHarness> h;
};

}  // namespace hudtest
