// One headless frame of the game scene early and late in a game, to show that a frame costs about the
// same whatever the amounts: early is a new game; late has every stat at 200, every job, home and
// vehicle owned (the palace on screen), every skill at its top level, and amounts near 10^150 with
// their incomes running. Frames of 1/60 s with the income ticks, the HUD and the rows as in play; no
// taps. Compare the two by their CPU time.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/save/DataMgr.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/popup/PopupMgr.h"

namespace {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

// The late game as the levels the save keeps; the load rebuilds prices, gains and incomes from them.
void MakeLateGame(Quellin::Manager::DataMgr& data) {
    GLOBAL::bFirst = false;
    GLOBAL::MentalStat.iLevel = DEFINE::MAX_LEVEL;
    for (auto& muscle : GLOBAL::MuscleStat) muscle.iLevel = DEFINE::MAX_LEVEL;
    GLOBAL::bJobUnlock.fill(true);
    GLOBAL::MyJob = static_cast<int>(DEFINE::kJobCount) - 1;
    GLOBAL::WaitMoney = DEFINE::iJobEarnMoney[static_cast<size_t>(GLOBAL::MyJob)];
    GLOBAL::bHomeUnlock.fill(true);
    GLOBAL::iSelectBG = DEFINE::MAX_HOME - 1;
    GLOBAL::bVehicleUnlock.fill(true);
    GLOBAL::iSelectVehicle = DEFINE::MAX_VEHICLE - 1;
    for (auto& skill : GLOBAL::skills) skill.iLevel = DEFINE::SKILL_MAX;
    const T_BigInteger amount = T_BigInteger("1" + std::string(150, '0'), 10);
    GLOBAL::fEnergy = amount;
    GLOBAL::fMoney = amount;
    GLOBAL::iJewel = 5000;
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

void BM_GameSceneFrame(benchmark::State& state) {
    const bool late = state.range(0) != 0;
    GLOBAL::ResetForTests();
    std::unique_ptr<Quellin::Manager::DataMgr> data;
    engine::HarnessOptions o;
    o.scene = "GameScene";
    o.setup = [&data, late](engine::Engine& e) {
        Prj::Game::RegisterGameBehaviours(e.registry());
        data = std::make_unique<Quellin::Manager::DataMgr>(std::string(core::SaveStore::kInMemory));
        data->LoadData(false);
        GLOBAL::bTutoCompleted = true;
        GLOBAL::bTutoProcess.fill(true);
        if (late) MakeLateGame(*data);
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
// A fixed count of frames (500 s of play), so that both cases see the same stretch of a game.
BENCHMARK(BM_GameSceneFrame)
    ->ArgName("late")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(30000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
