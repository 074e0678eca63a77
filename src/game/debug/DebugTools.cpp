// Contents
//   1. Life: keep across scenes, open the first scene, run the queued command lines
//   2. The commands
//   3. The level rules of "mental" and "muscle"
#include "game/debug/DebugTools.h"

#include <algorithm>
#include <climits>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/template/BehaviourRegistry.h"
#include "game/calls/AnalyticsCalls.h"
#include "game/calls/CharacterCalls.h"
#include "game/calls/GameCalls.h"
#include "game/calls/HudCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/SkillCalls.h"
#include "game/calls/SlideCalls.h"
#include "game/ui/utils/Utils.h"
#include "sdk/core/ITarvikLog.h"
#include "services/ads/AdsMgr.h"

namespace Tarvik::Util {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Arg = DebugConsole::Arg;
namespace Calls = Prj::Calls;

// --- 1. Life ------------------------------------------------------------------------------------------

DebugTools::DebugTools() {
    // Registering in the constructor means the console knows its commands before Awake, Start or
    // the first Update.
    RegisterCommands();
}

void DebugTools::Awake() {
    if (Inst != this) return;  // a second debug scene: the first one's tools stay
    // Start replaces the debug scene, and the queued lines can run only later, in the game scene,
    // so this node has to outlive the change.
    engine().DontDestroyOnLoad(node());
}

void DebugTools::Start() {
    if (Inst != this) return;
    engine().scenes().LoadSceneAsync("FirstScene");
}

void DebugTools::Update() {
    if (Inst != this || queued_.empty()) return;
    // The commands act on the game scene's managers: wait until they have started and shown the state.
    const bool inGame =
        engine().scenes().ActiveSceneName() == DEFINE::SCENE_NAME[Quellin::Global::Idx(DEFINE::SCENE::GAME)];
    // Any frame outside the game scene sets the count back to 0. From 0, frames counted 1 and 2
    // only wait, and the queue runs on the third.
    framesInGame_ = inGame ? framesInGame_ + 1 : 0;
    if (framesInGame_ < 3) return;
    // The queue is emptied before the first command runs, so a line queued by a command waits for
    // a later Update and cannot disturb this loop.
    const std::vector<std::string> lines = std::move(queued_);
    queued_.clear();
    for (const std::string& line : lines) {
        core::Log::Info("console> " + line);
        console_.Run(line);
    }
}

void DebugTools::OnDestroy() {}

// --- 2. The commands ------------------------------------------------------------------------------------

namespace {

void LevelError() {
    core::Log::Error(TarvikSDK::Core::FormatPositional(
        "The level is higher or lower than the data. The max level is {0}. The min level is 1.",
        {std::to_string(DEFINE::MAX_LEVEL)}));
}

// MAX_LEVEL itself is refused. "muscle" stores one more than the level typed, so its highest
// accepted input, MAX_LEVEL - 1, ends at MAX_LEVEL.
bool IsLevel(int64_t level) {
    return level >= 1 && level < DEFINE::MAX_LEVEL;
}

}  // namespace

// Each entry gives a name, a help text, the argument kinds and a handler. Handlers read arguments
// by position, so the kinds and the indexes used must agree. They capture nothing and work on
// GLOBAL and static functions.
void DebugTools::RegisterCommands() {
    console_.Register("mediationtool", "", {}, [](const DebugConsole::Args&) {
        for (const std::string& line : MediationLines()) core::Log::Info("mediation: " + line);
    });
    console_.Register("resetskills", "Reset all skills cooldown", {},
                      [](const DebugConsole::Args&) { Calls::Skill::ResetSkill(); });
    console_.Register("resetmini", "Reset all mini games cooldown", {},
                      [](const DebugConsole::Args&) { ResetMiniGames(); });
    console_.Register("addenergy", "addenergy [amount:number] [unit:string]. a, b, c, d, e...",
                      {Arg::Int, Arg::String}, [](const DebugConsole::Args& a) {
                          // GLOBAL changes first, then the HUD is told to show it. Unlike the
                          // level commands, this one makes no save call.
                          GLOBAL::fEnergy += Quellin::util::Utils::ConvertNumberToBI(a.Int(0), a.String(1));
                          Calls::Hud::SetEnergy();
                      });
    console_.Register("addmoney", "addmoney [amount:number] [unit:string]. a, b, c, d, e...",
                      {Arg::Int, Arg::String}, [](const DebugConsole::Args& a) {
                          GLOBAL::fMoney += Quellin::util::Utils::ConvertNumberToBI(a.Int(0), a.String(1));
                          Calls::Hud::SetMoney();
                      });
    console_.Register("addjewels", "addjewels [amount:number]", {Arg::Int}, [](const DebugConsole::Args& a) {
        // Jewels are a 32-bit count: the sum stops at its ends instead of wrapping.
        const int64_t sum = std::clamp<int64_t>(int64_t{GLOBAL::iJewel} + a.Int(0), INT32_MIN, INT32_MAX);
        // The clamp makes this cast lossless: 2147483640 jewels plus 10 would be 2147483650 and
        // becomes 2147483647.
        GLOBAL::iJewel = static_cast<int32_t>(sum);
        Calls::Hud::SetJewel();
    });
    console_.Register("mental", "upgrademental [level:number]", {Arg::Int}, [](const DebugConsole::Args& a) {
        // Checked at 64-bit width before the cast to int, so a huge number is refused and not cut
        // down to one that looks valid.
        if (!IsLevel(a.Int(0))) return LevelError();
        UpgradeMentalLevel(static_cast<int>(a.Int(0)));
    });
    console_.Register(
        "muscle", "upgrademuscle [muscleType:number] [level:number].", {Arg::Int, Arg::Int},
        [](const DebugConsole::Args& a) {
            // The index is tested before the level, so a line with both wrong reports only the
            // index.
            if (a.Int(0) < 0 || a.Int(0) >= static_cast<int64_t>(DEFINE::kMuscleCount)) {
                core::Log::Error(TarvikSDK::Core::FormatPositional(
                    "The muscle index is from {0} to {1}", {"0", std::to_string(DEFINE::kMuscleCount - 1)}));
                return;
            }
            if (!IsLevel(a.Int(1))) return LevelError();
            UpgradeMuscleLevel(static_cast<int>(a.Int(0)), static_cast<int>(a.Int(1)));
        });
}

// Clears the time and the time left of each game together, so that the two arrays agree. Only
// GLOBAL changes here.
void DebugTools::ResetMiniGames() {
    for (size_t i = 0; i < DEFINE::MINI_MAX; ++i) {
        GLOBAL::tMiniTime[i] = core::DateTime{};
        GLOBAL::lMiniLeftTime[i] = 0;
    }
}

std::vector<std::string> DebugTools::MediationLines() {
    auto* ads = Prj::Manager::AdsMgr::Inst;
    auto* service = ads ? ads->service() : nullptr;
    // A missing manager and a manager without a service end in the same single line, so the result
    // is never empty.
    if (!service) return {"no ads service in this run"};
    std::vector<std::string> out{std::string("service ") + (service->IsAvailable() ? "ready" : "not ready") +
                                 ", banner " + (service->IsBannerShowing() ? "showing" : "hidden")};
    using Prj::Ads::AdEventType;
    // With a service the result is four lines: the state line and one for each placement, whose id
    // is the enum's number.
    for (auto e : {AdEventType::CommonInterstitial, AdEventType::CommonReward, AdEventType::CommonBanner}) {
        const int id = static_cast<int>(e);
        out.push_back("placement " + std::to_string(id) + " " +
                      std::string(Tarvik::Ads::AdTypeName(service->GetAdType(id))) + ": " +
                      (service->IsAdReady(id) ? "loaded" : "not loaded") + ", last watched " +
                      service->GetWatchedTime(id).ToString());
    }
    return out;
}

// --- 3. The level rules -----------------------------------------------------------------------------------

void DebugTools::UpgradeMentalLevel(int level) {
    // The stats are rebuilt from the level 1 values, not stepped from the present ones, so
    // lowering the level works as well as raising it.
    if (!IsLevel(level)) return LevelError();
    auto& m = GLOBAL::MentalStat;
    m.fLevelUpCost = 15;
    m.fCurStat = 1;
    m.fPlusStat = 1;
    GLOBAL::TouchEnergy = 1;
    // Level 1 skips the loop and keeps cost 15 and energy 1. For level 3, the first pass gives
    // cost 15 + 12 = 27, energy 2 and plus 2; the second gives cost 27 + 21 = 48, energy 4 and
    // plus 4 * 62 / 100 = 2.
    for (int i = 1; i <= level - 1; ++i) {
        m.fLevelUpCost = m.fLevelUpCost + m.fLevelUpCost * 80 / 100;
        GLOBAL::TouchEnergy = m.fPlusStat + m.fCurStat;
        m.fCurStat = GLOBAL::TouchEnergy;
        // The first step is fixed because the percentage would round 2 * 62 / 100 down to 1.
        m.fPlusStat = i == 1 ? T_BigInteger(2) : m.fCurStat * 62 / 100;
    }
    m.iLevel = level;
    Calls::Hud::SetMusclePoint();
    Calls::Slide::SetDisplay(DEFINE::SLIDE::SLIDE_MENTAL);
    Calls::Analytics::onMentalLevelUp(level);
    const int mentalLv = static_cast<int>(DEFINE::ACHIVEMENT::MENTALLV);
    // SaveAchive receives only the index, so the new value has to be in place before that call.
    GLOBAL::AchiveData[static_cast<size_t>(mentalLv)] = level;
    Calls::Save::SaveAchive(mentalLv);
    Calls::Save::SaveMental();
}

void DebugTools::UpgradeMuscleLevel(int muscle, int level) {
    // A bad argument is dropped without a log line; the console handler has already reported it.
    if (muscle < 0 || muscle >= static_cast<int>(DEFINE::kMuscleCount) || !IsLevel(level)) return;
    // The stored level is one above the level asked for: 1 is stored as 2, which counts as one
    // muscle point below.
    GLOBAL::MuscleStat[static_cast<size_t>(muscle)].iLevel = level + 1;
    // Both totals are sums over all muscles, so they restart at 0 and each muscle is recomputed,
    // although only one level changed.
    GLOBAL::WaitEnergy = 0;
    GLOBAL::iMusclePoint = 0;
    for (auto& s : GLOBAL::MuscleStat) {
        s.fLevelUpCost = 60;
        s.fCurStat = 0;
        s.fPlusStat = 1;
        // A muscle at stored level 1 skips the loop and adds no energy and no points. At 2 it
        // makes one pass: fCurStat becomes 0 + 1 = 1, and the cost is 120 plus the table's
        // percentage of 60.
        for (int k = 2; k <= s.iLevel; ++k) {
            s.fCurStat += s.fPlusStat;
            s.fLevelUpCost =
                s.fLevelUpCost * 2 + s.fLevelUpCost * DEFINE::iMuscleCostVar[static_cast<size_t>(k)] / 100;
            // Taken from the fCurStat just raised, so this line must stay after the addition; the
            // next pass adds the result.
            s.fPlusStat = s.fCurStat * DEFINE::iMuscleEpcVar[static_cast<size_t>(k)] / 100;
        }
        GLOBAL::WaitEnergy += s.fCurStat;
        GLOBAL::iMusclePoint += s.iLevel - 1;
    }
    const int stored = GLOBAL::MuscleStat[static_cast<size_t>(muscle)].iLevel;
    Calls::Character::MuscleLevelUp(muscle);
    Calls::Hud::SetMusclePoint();
    // Comes after the loop, so that the income routine restarts when WaitEnergy is complete.
    Calls::Game::StartGetEnergy();
    Calls::Slide::SetDisplay(DEFINE::SLIDE::SLIDE_MUSCLE);
    Calls::Analytics::onMuscleLevelUp(muscle, stored);
    const int points = static_cast<int>(DEFINE::ACHIVEMENT::MUSCLELV);
    const int income = static_cast<int>(DEFINE::ACHIVEMENT::WAITENERGY);
    // The muscle achievements must follow CHESTLV in the order of the muscle index: muscle 2 uses
    // CHESTLV + 2. A value inserted between them would shift the records.
    const int group = static_cast<int>(DEFINE::ACHIVEMENT::CHESTLV) + muscle;
    GLOBAL::AchiveData[static_cast<size_t>(points)] = GLOBAL::iMusclePoint;
    GLOBAL::AchiveData[static_cast<size_t>(income)] = GLOBAL::WaitEnergy;
    GLOBAL::AchiveData[static_cast<size_t>(group)] = stored;
    for (int a : {points, income, group}) Calls::Save::SaveAchive(a);
    Calls::Save::SaveMuscles();
}

void RegisterDebugBehaviours(engine::BehaviourRegistry& registry) {
    // Templates find the class by this string, so it has to stay the same if the class is renamed.
    registry.Register<DebugTools>("DebugTools");
}

}  // namespace Tarvik::Util
