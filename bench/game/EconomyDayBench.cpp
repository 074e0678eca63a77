// One simulated day of the game's economy, headless, in frames of 0.05 s, on an in-memory save store:
// a scripted player taps 5 times a second and buys whatever is affordable (mental and muscle levels,
// the best job on offer, the next home and vehicle), saving each purchase as the rows do. The income
// ticks, the autosave, the drone, fever and the floating amounts all run as in play.
//
// The scene is the composed game scene with every manager the game registers: HUD, slide panels and
// rows (refreshed on every tap and income tick), character, scenery, sound on the null back end, popups
// (the player closes the new-job popup at once). Reported: wall time, simulated seconds per wall second
// (goal: at least 10,000), and what the player reached.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "core/save/DataMgr.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/economy/GameMgr.h"
#include "game/economy/LevelMgr.h"
#include "game/popup/PopupMgr.h"
#include "services/ads/HouseAdView.h"

namespace {

using Prj::Game::LevelMgr;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Manager::DataMgr;

struct Player {
    DataMgr& data;
    int purchases = 0;

    void BuyWhatIsAffordable() {
        // A popup that came up since (a new skill at an unlock level) is answered at once, as the
        // new-job one; otherwise it would hold every later tap.
        if (GLOBAL::bPopupShow && Prj::Popup::PopupMgr::Inst) Prj::Popup::PopupMgr::Inst->HidePopupNow();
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

    // The full-screen advert after a job choice covers the screen: closed as soon as its countdown
    // allows, as a player would.
    static void CloseAdvert(engine::Engine& e) {
        engine::Node* ads = e.Find("HouseAds");
        auto* view = ads ? ads->GetBehaviour<Tarvik::Ads::HouseAdView>() : nullptr;
        if (view && view->IsAdvertShowing() && view->SecondsLeft() == 0) view->TouchClose();
    }

    void TakeBestJob() {
        int best = -1;
        for (int j = 0; j < static_cast<int>(DEFINE::kJobCount); ++j)
            if (DEFINE::iJobNeedPoint[static_cast<size_t>(j)] <= GLOBAL::iMusclePoint) best = j;
        if (best < 0 || best == GLOBAL::MyJob) return;
        LevelMgr::Inst->SelectJob(best);
        data.SaveJob();
        if (Prj::Popup::PopupMgr::Inst) Prj::Popup::PopupMgr::Inst->HidePopupNow();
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

// Arguments: simulated seconds, then what the player does (kBuying, kTapping or kIdle), so that the
// day's cost can be split into frames, taps and purchases.
enum PlayerKind { kBuying, kTapping, kIdle };

void BM_EconomyDay(benchmark::State& state) {
    const double kDay = static_cast<double>(state.range(0));
    const auto kind = static_cast<PlayerKind>(state.range(1));
    constexpr float kFrame = 0.05f;
    constexpr int kFramesPerTap = 4;  // 5 taps a second
    // The scripted player hears every advert answered at once; a house advert would wait for a close
    // that nobody presses, and every tap after the first job would land on it.
    setenv("HARNOK_AD_SERVICE", "mockup", 1);
    for (auto _ : state) {
        GLOBAL::ResetForTests();
        std::unique_ptr<DataMgr> data;
        engine::HarnessOptions o;
        o.scene = "GameScene";
        o.setup = [&data](engine::Engine& e) {
            Prj::Game::RegisterGameBehaviours(e.registry());
            data = std::make_unique<DataMgr>(core::SaveStore::kInMemory);
            data->LoadData(false);
            // A player of a whole day is past the tutorial, which would wait for presses on the rows
            // this player buys around.
            GLOBAL::bTutoCompleted = true;
            GLOBAL::bTutoProcess.fill(true);
        };
        auto h = std::make_unique<engine::SceneHarness>(o);
        h->StepFrames(2);  // the rows' first display sets the level-1 prices
        Player player{*data};
        engine::Engine& e = h->engine();
        const engine::Vec2 screen = e.camera().CanvasToScreen({0, 60});  // over the character
        const long frames = static_cast<long>(kDay / kFrame);

        const auto start = std::chrono::steady_clock::now();
        for (long f = 0; f < frames; ++f) {
            if (kind != kIdle && f % kFramesPerTap == 0) {
                e.PostPointer({engine::PointerPhase::Down, 0, screen});
                e.PostPointer({engine::PointerPhase::Up, 0, screen});
            }
            e.Step(kFrame);
            if (kind == kBuying && f % kFramesPerTap == 0) {
                Player::CloseAdvert(e);
                player.BuyWhatIsAffordable();
            }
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
BENCHMARK(BM_EconomyDay)
    ->ArgNames({"sim_s", "player"})
    ->Args({24 * 3600, kBuying})  // the day
    ->Args({3600, kBuying})
    ->Args({3600, kTapping})
    ->Args({3600, kIdle})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
