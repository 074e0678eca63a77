// One frame of the whole game scene with all four skills in use (meditation and protein running, steroid
// and recharge cooling), beside the same scene with the four skills unlocked and idle. Frames of
// 1/60 s, so a skill tick of 0.1 s falls in every sixth frame, as in play.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/save/DataMgr.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/popup/PopupMgr.h"
#include "game/skill/BaseSkill.h"
#include "game/skill/SkillMgr.h"
#include "game/ui/slide/SlideMgr.h"

namespace {

using Quellin::Global::GLOBAL;

void BM_SkillsGameSceneFrameAllRunning(benchmark::State& state) {
    GLOBAL::ResetForTests();
    auto data = std::make_unique<Quellin::Manager::DataMgr>(std::string(core::SaveStore::kInMemory));
    data->LoadData(false);
    GLOBAL::bTutoCompleted = true;
    GLOBAL::MentalStat.iLevel = 30;
    for (auto& s : GLOBAL::skills) s.iLevel = 10;  // the longest running times
    engine::HarnessOptions o;
    o.scene = "GameScene";
    o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
    auto h = std::make_unique<engine::SceneHarness>(o);
    h->StepFrames(3);
    if (auto* pm = Prj::Popup::PopupMgr::Inst) {
        pm->sPopupPath = "Prefabs/Popup/BenchEmpty/";
        pm->HidePopupNow();
    }
    GLOBAL::bPopupShow = false;
    // Recharge first, so that it ends nothing; then the three others.
    auto& skills = Prj::Skill::SkillMgr::Inst->skills;
    const auto mask = static_cast<int>(state.range(0));  // bit k: skill k used
    if (mask & 8) skills[3]->InvokeSkill();
    h->StepFrames(3);
    for (int i = 0; i < 3; ++i)
        if (mask & (1 << i)) skills[static_cast<size_t>(i)]->InvokeSkill();
    if (Prj::UI::SlideMgr::Inst) Prj::UI::SlideMgr::Inst->TouchMuscle();
    h->StepSeconds(0.5);
    engine::Engine& e = h->engine();
    for (auto _ : state) e.Step(1.0f / 60.0f);
    if (mask == 15 && (!skills[0]->IsRunning() || !skills[1]->IsRunning() || !skills[2]->IsCooling() ||
                       !skills[3]->IsCooling()))
        state.SkipWithError("a skill left its phase during the run");
    h.reset();
    data.reset();
    GLOBAL::ResetForTests();
}
// 30000 frames are 500 s of play: within the running time of a level-10 meditation and protein. The
// argument is the set of skills used (bit k for skill k): 0 all idle, 15 all four in use.
BENCHMARK(BM_SkillsGameSceneFrameAllRunning)
    ->ArgName("used")
    ->Arg(0)
    ->Arg(15)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(30000);

}  // namespace
