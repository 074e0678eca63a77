// The slide panels' share of the frame: the income tick's refresh of every panel (every row's state and
// labels, goal under 0.5 ms), and one frame of a game scene whose five panels are built but which has
// no income tick in it (goal under 50 us). A mid-game state, so that the labels carry unit letters.
// The program's main is in EconomyDayBench.cpp.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/save/DataMgr.h"
#include "core/save/LevelStep.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/economy/GameMgr.h"
#include "game/popup/PopupMgr.h"
#include "game/ui/slide/SlideBehaviours.h"
#include "game/ui/slide/SlideMgr.h"
#include "services/sound/SoundMgr.h"

namespace {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

std::string Bar(const char* name, int x, const char* handler) {
    return std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0], "size": [146, 124], "onClick": ")" + handler + R"(", "children": [
        {"name": "NoneSelected", "size": [138, 112], "shape": {"fill": "#FFFFFF"},
         "children": [{"name": "UpIcon", "active": false, "size": [38, 38], "shape": {"fill": "#FF3B30"}}]},
        {"name": "Selected", "active": false, "size": [138, 112], "shape": {"fill": "#FFB020"},
         "children": [{"name": "UpIconSelected", "active": false, "size": [38, 38], "shape": {"fill": "#FF3B30"}}]}]})";
}

std::string Scene() {
    return R"({"size": [750, 1136], "children": [
      {"name": "Economy", "behaviours": [{"class": "LevelMgr"}]},
      {"name": "Sound", "behaviours": [{"class": "SoundMgr"}]},
      {"name": "SlideMgr", "behaviours": [{"class": "SlideMgr"}]},
      {"name": "BottomBar", "position": [0, -504], "size": [750, 128], "shape": {"fill": "#6B4423"}, "children": [)" +
           Bar("BtnMental", -300, "TouchMental") + "," + Bar("BtnMuscle", -150, "TouchMuscle") + "," +
           Bar("BtnJob", 0, "TouchJob") + "," + Bar("BtnHome", 150, "TouchHome") + "," +
           Bar("BtnShop", 300, "TouchShop") + R"(]}]})";
}

// Levels and balances of a player some days in: big amounts, some rows affordable, some not.
void MidGame() {
    GLOBAL::MentalStat.iLevel = 120;
    Prj::Data::LevelStep::ReplayMental(GLOBAL::MentalStat);
    GLOBAL::TouchEnergy = GLOBAL::MentalStat.fCurStat;
    GLOBAL::WaitEnergy = 0;
    for (size_t i = 0; i < DEFINE::kMuscleCount; ++i) {
        GLOBAL::MuscleStat[i].iLevel = 60 + static_cast<int>(i) * 10;
        Prj::Data::LevelStep::ReplayMuscle(GLOBAL::MuscleStat[i]);
        GLOBAL::WaitEnergy += GLOBAL::MuscleStat[i].fCurStat;
    }
    GLOBAL::iMusclePoint = 900;
    GLOBAL::fEnergy = GLOBAL::MuscleStat[4].fLevelUpCost;
    GLOBAL::fMoney = DEFINE::iHomeNeedPoint[10];
    GLOBAL::WaitMoney = DEFINE::iJobEarnMoney[12];
    GLOBAL::MyJob = 12;
    GLOBAL::iJewel = 300;
    for (size_t i = 0; i < 3; ++i) GLOBAL::skills[i].iLevel = 4;
}

struct Game {
    Game() {
        GLOBAL::ResetForTests();
        engine::HarnessOptions o;
        o.scene = "SlideBenchScene";
        o.setup = [this](engine::Engine& e) {
            Prj::Slide::RegisterSlideBehaviours(e.registry());
            Prj::Game::RegisterEconomyBehaviours(e.registry());
            Quellin::Manager::RegisterSoundBehaviours(e.registry());
            e.templates().AddTemplate("Scenes/SlideBenchScene", Scene());
            data = std::make_unique<Quellin::Manager::DataMgr>(std::string(core::SaveStore::kInMemory));
            data->LoadData(false);
            MidGame();
        };
        h = std::make_unique<engine::SceneHarness>(o);
        h->StepFrames(3);
        // The mental slide open, as a player buying levels has it (its skill rows refresh too).
        Prj::UI::SlideMgr::Inst->TouchMental();
        h->StepSeconds(0.5);
    }
    ~Game() {
        h.reset();
        data.reset();
        GLOBAL::ResetForTests();
    }
    std::unique_ptr<Quellin::Manager::DataMgr> data;
    std::unique_ptr<engine::SceneHarness> h;
};

void BM_SlidesRefreshAllPanels(benchmark::State& state) {
    Game g;
    auto* mgr = Prj::UI::SlideMgr::Inst;
    bool flip = false;
    for (auto _ : state) {
        // The balance moves every tick, so labels and buttons really change.
        GLOBAL::fEnergy += flip ? -1 : 1;
        flip = !flip;
        mgr->SetDisplay();
    }
}
BENCHMARK(BM_SlidesRefreshAllPanels)->Unit(benchmark::kMicrosecond);

void BM_SlidesSceneFrameWithoutTick(benchmark::State& state) {
    Game g;
    engine::Engine& e = g.h->engine();
    for (auto _ : state) e.Step(1.0f / 60.0f);
}
BENCHMARK(BM_SlidesSceneFrameWithoutTick)->Unit(benchmark::kMicrosecond);

// The whole game scene of a new game (no income running yet), with its five panels built and the muscle
// panel open.
void BM_SlidesGameSceneFrame(benchmark::State& state) {
    GLOBAL::ResetForTests();
    auto data = std::make_unique<Quellin::Manager::DataMgr>(std::string(core::SaveStore::kInMemory));
    data->LoadData(false);
    engine::HarnessOptions o;
    o.scene = "GameScene";
    o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
    auto h = std::make_unique<engine::SceneHarness>(o);
    h->StepFrames(3);
    if (Prj::Popup::PopupMgr::Inst) Prj::Popup::PopupMgr::Inst->sPopupPath = "Prefabs/Popup/BenchEmpty/";
    GLOBAL::bPopupShow = false;
    if (Prj::UI::SlideMgr::Inst) Prj::UI::SlideMgr::Inst->TouchMuscle();
    h->StepSeconds(0.5);
    engine::Engine& e = h->engine();
    for (auto _ : state) e.Step(1.0f / 60.0f);
    h.reset();
    data.reset();
    GLOBAL::ResetForTests();
}
BENCHMARK(BM_SlidesGameSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
