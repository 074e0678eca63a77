// One simulated day of the game's economy, headless, in frames of 0.05 s, on an in-memory save store:
// a scripted player taps 5 times a second and buys whatever is affordable (mental and muscle levels,
// the best job on offer, the next home and vehicle), saving each purchase as the rows do. The income
// ticks, the autosave, the drone, fever and the floating amounts all run as in play.
//
// The scene is the economy's managers with the HUD manager and its labels (the composed game scene
// with the slide panels is not used here). Reported: wall time, simulated seconds per wall second
// (goal: at least 10,000), and what the player reached.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <span>
#include <string>

#include "core/save/DataMgr.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/economy/GameMgr.h"
#include "game/economy/LevelMgr.h"
#include "game/ui/UiMgr.h"

namespace {

using Prj::Game::LevelMgr;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Manager::DataMgr;

const char* kScene = R"({"size": [750, 1136], "children": [
  {"name": "Economy", "behaviours": [
      {"class": "GameMgr", "fields": {"gDron": "Dron"}}, {"class": "LevelMgr"},
      {"class": "TouchMgr", "fields": {"gTextParent": "TouchTexts"}}],
   "children": [
      {"name": "Dron", "size": [120, 80], "onClick": "TouchDron", "shape": {"kind": "ellipse", "fill": "#FFFFFF"}},
      {"name": "TouchTexts"}]},
  {"name": "Hud", "behaviours": [{"class": "UiMgr", "fields": {
      "tMusclePoint": "Energy", "tMoney": "Money", "tTouchEnergy": "PerTap", "tWaitEnergy": "WaitEnergy",
      "tWaitMoney": "WaitMoney", "tMuscleLevel": "MuscleLevel", "imgFever": ["FeverFill", "FeverDrain"]}}],
   "children": [
      {"name": "Energy", "text": {"value": ""}}, {"name": "Money", "text": {"value": ""}},
      {"name": "PerTap", "text": {"value": ""}}, {"name": "WaitEnergy", "text": {"value": ""}},
      {"name": "WaitMoney", "text": {"value": ""}}, {"name": "MuscleLevel", "text": {"value": ""}},
      {"name": "FeverFill", "size": [300, 20], "shape": {"fill": "#FF8800"}},
      {"name": "FeverDrain", "size": [300, 20], "shape": {"fill": "#FF0000"}}]}
]})";

struct Player {
    DataMgr& data;
    int purchases = 0;

    void BuyWhatIsAffordable() {
        for (bool bought = true; bought;) {
            bought = false;
            auto& mental = GLOBAL::MentalStat;
            if (mental.iLevel < DEFINE::MAX_LEVEL && mental.fLevelUpCost <= GLOBAL::fEnergy) {
                LevelMgr::Inst->LevelUpMental();
                LevelMgr::ApplyMentalStep();
                data.SaveMental();
                data.SaveEnergy();
                bought = true;
            }
            for (int g = 0; g < static_cast<int>(DEFINE::kMuscleCount); ++g) {
                auto& stat = GLOBAL::MuscleStat[static_cast<size_t>(g)];
                if (stat.iLevel >= DEFINE::MAX_LEVEL || GLOBAL::fEnergy < stat.fLevelUpCost) continue;
                LevelMgr::Inst->LevelUpMuscle(g);
                LevelMgr::ApplyMuscleStep(g);
                data.SaveMuscles();
                data.SaveEnergy();
                data.SaveWaitEnergy();
                bought = true;
            }
            purchases += bought ? 1 : 0;
        }
        TakeBestJob();
        BuyNext(GLOBAL::bHomeUnlock, DEFINE::iHomeNeedPoint, GLOBAL::iSelectBG, DEFINE::MAX_HOME);
        BuyNext(GLOBAL::bVehicleUnlock, DEFINE::iVehicleNeedPoint, GLOBAL::iSelectVehicle,
                DEFINE::MAX_VEHICLE);
    }

    void TakeBestJob() {
        int best = -1;
        for (int j = 0; j < static_cast<int>(DEFINE::kJobCount); ++j)
            if (DEFINE::iJobNeedPoint[static_cast<size_t>(j)] <= GLOBAL::iMusclePoint) best = j;
        if (best < 0 || best == GLOBAL::MyJob) return;
        LevelMgr::Inst->SelectJob(best);
        data.SaveJob();
        ++purchases;
    }

    template <class Owned>
    void BuyNext(Owned& owned, std::span<const T_BigInteger> prices, int& selection, int count) {
        const int next = selection + 1;
        if (next >= count || static_cast<size_t>(next) >= prices.size() || owned[static_cast<size_t>(next)])
            return;
        const T_BigInteger& price = prices[static_cast<size_t>(next)];
        if (GLOBAL::fMoney < price) return;
        GLOBAL::fMoney -= price;
        owned[static_cast<size_t>(next)] = true;
        selection = next;
        data.SaveHome();
        data.SaveMoney();
        if (Prj::Game::GameMgr::Inst) {
            Prj::Game::GameMgr::Inst->StartGetMoney();
            Prj::Game::GameMgr::Inst->StartGetEnergy();
        }
        ++purchases;
    }
};

void BM_EconomyDay(benchmark::State& state) {
    constexpr double kDay = 24 * 3600;
    constexpr float kFrame = 0.05f;
    constexpr int kFramesPerTap = 4;  // 5 taps a second
    for (auto _ : state) {
        GLOBAL::ResetForTests();
        std::unique_ptr<DataMgr> data;
        engine::HarnessOptions o;
        o.scene = "EconomyDayScene";
        o.setup = [&data](engine::Engine& e) {
            Prj::Game::RegisterEconomyBehaviours(e.registry());
            Prj::UI::RegisterHudBehaviours(e.registry());
            e.templates().AddTemplate("Scenes/EconomyDayScene", kScene);
            data = std::make_unique<DataMgr>(core::SaveStore::kInMemory);
            data->LoadData(false);
        };
        auto h = std::make_unique<engine::SceneHarness>(o);
        LevelMgr::ApplyMentalStep();  // the rows' first display
        for (int g = 0; g < static_cast<int>(DEFINE::kMuscleCount); ++g) LevelMgr::ApplyMuscleStep(g);
        Player player{*data};
        engine::Engine& e = h->engine();
        const engine::Vec2 screen = e.camera().CanvasToScreen({0, -100});
        const long frames = static_cast<long>(kDay / kFrame);

        const auto start = std::chrono::steady_clock::now();
        for (long f = 0; f < frames; ++f) {
            if (f % kFramesPerTap == 0) {
                e.PostPointer({engine::PointerPhase::Down, 0, screen});
                e.PostPointer({engine::PointerPhase::Up, 0, screen});
            }
            e.Step(kFrame);
            if (f % kFramesPerTap == 0) player.BuyWhatIsAffordable();
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        state.counters["wall_s"] = wall;
        state.counters["sim_per_wall"] = kDay / wall;
        state.counters["purchases"] = player.purchases;
        state.counters["mental_lv"] = GLOBAL::MentalStat.iLevel;
        state.counters["muscle_pts"] = GLOBAL::iMusclePoint.IntValue();
        state.counters["job"] = GLOBAL::MyJob;
        state.counters["taps"] = GLOBAL::AchiveData[Idx(DEFINE::ACHIVEMENT::TAPCNT)].IntValue();
        state.counters["energy_digits"] = static_cast<double>(GLOBAL::fEnergy.ToString().size());
        h.reset();
        data.reset();
        GLOBAL::ResetForTests();
    }
}
BENCHMARK(BM_EconomyDay)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
