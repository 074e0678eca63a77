// The mini-game scenes headless: one frame of each game in play (the punch cursor running, the tank
// clock running, the kick arrow swinging, the archery aim held with its clock running), and one whole
// tank-smash round (the scene's start included in the time, not in the ratio), the longest, played at the
// headless fast-forward's 0.05 s frames from the tutorial's close to the result popup (reported as simulated
// seconds per wall second).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/save/DataMgr.h"
#include "core/save/SaveStore.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/minigame/Mini02.h"
#include "game/popup/PopupMgr.h"
#include "game/popup/PopupMiniTuto.h"

namespace {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

struct MiniScene {
    explicit MiniScene(int type, float frame = 1.0f / 60.0f) {
        GLOBAL::ResetForTests();
        data = std::make_unique<Quellin::Manager::DataMgr>(std::string(core::SaveStore::kInMemory));
        data->LoadData(false);
        GLOBAL::iMusclePoint = T_BigInteger(801);
        engine::HarnessOptions o;
        o.scene = DEFINE::SCENE_NAME[3 + static_cast<size_t>(type)];
        o.frameSeconds = frame;
        o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
        h = std::make_unique<engine::SceneHarness>(o);
        h->StepSeconds(0.5);
        auto* tuto = h->engine().SceneRoot().GetBehaviourInChildren<Prj::Popup::PopupMiniTuto>();
        if (tuto) tuto->TouchClose();
        h->StepFrames(2);
    }
    ~MiniScene() {
        h.reset();
        data.reset();
        GLOBAL::ResetForTests();
    }
    std::unique_ptr<Quellin::Manager::DataMgr> data;
    std::unique_ptr<engine::SceneHarness> h;
};

void BM_MiniGameSceneFrame(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    MiniScene s(type);
    if (!GLOBAL::bMiniStart && type != 3) state.SkipWithError("the tutorial did not close");
    if (type == 3) {
        // Hold an aim: the finger down and moved, the 10 s clock running.
        auto& in = s.h->engine().input();
        auto& cam = s.h->engine().camera();
        in.Post(engine::PointerEvent{engine::PointerPhase::Down, 0, cam.CanvasToScreen({0, -300})});
        s.h->StepFrames(1);
        in.Post(engine::PointerEvent{engine::PointerPhase::Move, 0, cam.CanvasToScreen({30, -280})});
        s.h->StepFrames(1);
    } else {
        s.h->Tap({150, -40});  // starts the cursor, the clock or the kick hint
    }
    engine::Engine& e = s.h->engine();
    for (auto _ : state) e.Step(1.0f / 60.0f);
    if (GLOBAL::bPopupShow) state.SkipWithError("a popup opened during the run");
}
// 500 frames (8.3 s) stay inside the tank clock and the archery clock.
BENCHMARK(BM_MiniGameSceneFrame)
    ->ArgName("type")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(500);

void BM_MiniGameTankRound(benchmark::State& state) {
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        MiniScene s(1, 0.05f);
        auto* game = s.h->engine().SceneRoot().GetBehaviourInChildren<Prj::MiniGame::Mini02>();
        const auto t0 = std::chrono::steady_clock::now();
        const double start = s.h->engine().clock().time();
        for (int i = 0; i < 2000 && game && game->lTime > 0; ++i) s.h->Tap({0, -40});
        while (!GLOBAL::bPopupShow && s.h->engine().clock().time() - start < 40) s.h->StepFrames(1, 0.05f);
        simulated += s.h->engine().clock().time() - start;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!GLOBAL::bPopupShow || GLOBAL::miniScore < T_BigInteger(20))
            state.SkipWithError("the round did not end with its result");
    }
    state.counters["x_real_time"] = wall > 0 ? simulated / wall : 0;
}
BENCHMARK(BM_MiniGameTankRound)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
