#pragma once
// The composed game scene for a benchmark: every class of the game registered, a new game loaded from
// an in-memory save, two frames stepped so the rows' first display has set the level-1 prices. Ends
// with the scene and the save gone and GLOBAL reset.
#include <memory>

#include "core/save/DataMgr.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"

namespace benchsupport {

struct BenchGameScene {
    BenchGameScene() {
        Quellin::Global::GLOBAL::ResetForTests();
        engine::HarnessOptions o;
        o.scene = "GameScene";
        o.setup = [this](engine::Engine& e) {
            Prj::Game::RegisterGameBehaviours(e.registry());
            data = std::make_unique<Quellin::Manager::DataMgr>(core::SaveStore::kInMemory);
            data->LoadData(false);
        };
        h = std::make_unique<engine::SceneHarness>(o);
        h->StepFrames(2);
    }
    ~BenchGameScene() {
        h.reset();
        data.reset();
        Quellin::Global::GLOBAL::ResetForTests();
    }
    BenchGameScene(const BenchGameScene&) = delete;
    BenchGameScene& operator=(const BenchGameScene&) = delete;

    engine::Engine& engine() { return h->engine(); }

    std::unique_ptr<Quellin::Manager::DataMgr> data;
    std::unique_ptr<engine::SceneHarness> h;
};

}  // namespace benchsupport
