// One headless frame of the game scene early and late in a game, to show that a frame costs about the
// same whatever the amounts. Cases: 0, a new game (no income yet); 2, an early game a few minutes in,
// with its first job and its incomes ticking; 1, the late game: every stat at 200, every job, home and
// vehicle owned (the palace on screen), every skill at its top level, and amounts near 10^150 with
// their incomes ticking. Frames of 1/60 s with the income ticks, the HUD and the rows as in play; no
// taps. Compare them by their CPU time (the smallest of a few repetitions).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/save/DataMgr.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/debug/LateGame.h"
#include "game/popup/PopupMgr.h"

namespace {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

// The late game as the levels the save keeps; the load rebuilds prices, gains and incomes from them.
void MakeLateGame(Quellin::Manager::DataMgr& data) {
    Tarvik::Util::ApplyLateGameState();
    data.SaveData();
    data.LoadData(false);
}

// The timed frames on their own, so that a profiler can count them apart from the scene's load
// (valgrind --tool=callgrind --toggle-collect='*RunFrames*').
[[gnu::noinline]] void RunFrames(engine::Engine& e, benchmark::State& state) {
    for (auto _ : state) e.Step(1.0f / 60.0f);
}

int CountNodes(const engine::Node& n) {
    int count = 1;
    for (const auto& c : n.children()) count += CountNodes(*c);
    return count;
}

// A few minutes in: the first job taken (its money income) and a few levels of training (energy).
void MakeEarlyGameWithIncome(Quellin::Manager::DataMgr& data) {
    GLOBAL::bFirst = false;
    GLOBAL::MentalStat.iLevel = 10;
    for (auto& muscle : GLOBAL::MuscleStat) muscle.iLevel = 5;
    GLOBAL::bJobUnlock[0] = true;
    GLOBAL::MyJob = 0;
    GLOBAL::WaitMoney = DEFINE::iJobEarnMoney[0];
    GLOBAL::fEnergy = 5000;
    GLOBAL::fMoney = 800;
    data.SaveData();
    data.LoadData(false);
}

void BM_GameSceneFrame(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    GLOBAL::ResetForTests();
    std::unique_ptr<Quellin::Manager::DataMgr> data;
    engine::HarnessOptions o;
    o.scene = "GameScene";
    o.setup = [&data, kind](engine::Engine& e) {
        Prj::Game::RegisterGameBehaviours(e.registry());
        data = std::make_unique<Quellin::Manager::DataMgr>(std::string(core::SaveStore::kInMemory));
        data->LoadData(false);
        GLOBAL::bTutoCompleted = true;
        GLOBAL::bTutoProcess.fill(true);
        if (kind == 1) MakeLateGame(*data);
        if (kind == 2) MakeEarlyGameWithIncome(*data);
    };
    auto h = std::make_unique<engine::SceneHarness>(o);
    h->StepFrames(3);
    if (auto* pm = Prj::Popup::PopupMgr::Inst) pm->HidePopupNow();
    h->StepSeconds(2.0);  // the first income ticks and the HUD's first refresh
    if (auto* pm = Prj::Popup::PopupMgr::Inst) pm->HidePopupNow();
    engine::Engine& e = h->engine();
    const int nodesBefore = CountNodes(e.Root());
    RunFrames(e, state);
    state.counters["nodes_before"] = nodesBefore;
    state.counters["nodes_after"] = CountNodes(e.Root());
    state.counters["energy_digits"] = static_cast<double>(GLOBAL::fEnergy.ToString().size());
    h.reset();
    data.reset();
    GLOBAL::ResetForTests();
}
// A fixed count of frames (500 s of play), so that every case sees the same stretch of a game.
BENCHMARK(BM_GameSceneFrame)
    ->ArgName("game")  // 0 new, 2 early with incomes, 1 late
    ->Arg(0)
    ->Arg(2)
    ->Arg(1)
    ->Iterations(30000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
