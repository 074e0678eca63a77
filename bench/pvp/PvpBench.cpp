// The PvP scene's costs, headless: one physics step of the arena with the four fighters flying and
// bouncing (the world step plus the extra slowing), a whole match from its first turn to the result in
// frames of 0.05 s (reported as game seconds per wall second, sim_per_wall), and one 60 fps frame of
// the scene during a turn. Goals: step at most 20 us, match at least 2,000 times real time, frame at
// most 50 us.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "core/state/GLOBAL.h"
#include "engine/files/Preferences.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/pvp/PlayerObj.h"
#include "game/pvp/PvpMgr.h"

namespace {

using Prj::Pvp::PvpMgr;
using Quellin::Global::GLOBAL;
using PVP_STATE = Quellin::Global::DEFINE::PVP_STATE;

std::unique_ptr<engine::SceneHarness> OpenPvp() {
    GLOBAL::ResetForTests();
    engine::HarnessOptions o;
    o.scene = "";
    o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
    auto h = std::make_unique<engine::SceneHarness>(o);
    engine::Preferences::Default().SetInt("PvpTutoShown", 1);
    h->engine().scenes().LoadSceneAsync("GameScene_PVP");
    h->StepFrames(2);
    return h;
}

// Sends the four fighters at each other across the middle, fast enough to bounce for a while.
void Fling(engine::Engine& e, PvpMgr& m) {
    const engine::Vec2 dirs[] = {{0.2f, 1}, {1, -0.1f}, {-0.1f, -1}, {-1, 0.2f}};
    for (int i = 0; i < 4; ++i) {
        auto* p = m.players[static_cast<size_t>(i)];
        p->node()->SetActive(true);  // back in play if it flew out
        p->gBody->localPosition = {};
        e.physics().SetVelocity(p->gBody->body->handle, dirs[i] * 12);
    }
}

void BM_PvpArenaPhysicsStep(benchmark::State& state) {
    auto h = OpenPvp();
    engine::Engine& e = h->engine();
    PvpMgr& m = *PvpMgr::Inst;
    Fling(e, m);
    int steps = 0;
    for (auto _ : state) {
        m.ApplyResistance();
        e.physics().Step(engine::Clock::kFixedStep);
        if (++steps == 40) {  // still moving after 40 steps (0.8 s); start them again
            state.PauseTiming();
            Fling(e, m);
            steps = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PvpArenaPhysicsStep);

void BM_PvpHeadlessMatch(benchmark::State& state) {
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto h = OpenPvp();
        PvpMgr& m = *PvpMgr::Inst;
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        const double start = h->engine().clock().time();
        // The player aims straight up every turn; the computer players do their own.
        for (int frame = 0; frame < 20 * 120 && m.state != PVP_STATE::SHOW_RESULT; ++frame) {
            if (m.state == PVP_STATE::SELECT_DIRECTION) m.shootBall({0, 1}, {0, 3.5f});
            h->StepFrames(1, 0.05f);
        }
        gameSeconds += h->engine().clock().time() - start;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(m.iWinner);
        state.PauseTiming();
        h.reset();
        state.ResumeTiming();
    }
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["sim_per_wall"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}
BENCHMARK(BM_PvpHeadlessMatch)->Unit(benchmark::kMillisecond);

void BM_PvpSceneFrame(benchmark::State& state) {
    auto h = OpenPvp();
    PvpMgr& m = *PvpMgr::Inst;
    for (int i = 1; i < 4; ++i) m.players[static_cast<size_t>(i)]->bAI = false;  // the turn keeps going
    Fling(h->engine(), m);
    int frames = 0;
    for (auto _ : state) {
        h->StepFrames(1, 1.0f / 60);
        if (++frames == 40) {  // keep them flying and bouncing
            state.PauseTiming();
            Fling(h->engine(), m);
            frames = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_PvpSceneFrame);

}  // namespace

BENCHMARK_MAIN();
