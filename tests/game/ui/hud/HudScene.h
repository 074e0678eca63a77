#pragma once
// The game scene with a new game loaded and every class of the game registered, for the HUD's scene
// tests. The popup manager looks for popups in an empty folder, so every popup a button asks for is
// logged and none blocks the screen.
#include <memory>
#include <string>

#include "core/save/DataMgr.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/popup/PopupMgr.h"
#include "game/ui/utils/Utils.h"

namespace hudtest {

struct HudOptions {
    std::string locale = "English";
};

struct HudScene {
    explicit HudScene(HudOptions o = {}) {
        Quellin::Global::GLOBAL::ResetForTests();
        data = std::make_unique<Quellin::Manager::DataMgr>(core::SaveStore::kInMemory);
        data->LoadData(false);
        Quellin::Global::GLOBAL::bTutoCompleted = true;  // the tutorial has its own tests
        Quellin::Global::GLOBAL::sLocale = o.locale;
        engine::HarnessOptions ho;
        ho.scene = "GameScene";
        ho.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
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
