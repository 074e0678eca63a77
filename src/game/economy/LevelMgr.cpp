/*
 * Carries out the progression's purchases on GLOBAL: a level-up takes the price and raises the
 * level, SelectJob switches the money rate, and both then refresh the screen and report to
 * achievements and analytics. The mental and muscle level-ups spend the price and gain that the
 * last level step left in the stat. The caller must therefore apply the next step before buying
 * another level, or the old price and gain are used twice. An index out of range asserts, and is
 * ignored where asserts are compiled out.
 */
#include "game/economy/LevelMgr.h"

#include <algorithm>
#include <cassert>

#include "core/save/LevelStep.h"
#include "core/state/GLOBAL.h"
#include "game/calls/AdsCalls.h"
#include "game/calls/AnalyticsCalls.h"
#include "game/calls/CharacterCalls.h"
#include "game/calls/GameCalls.h"
#include "game/calls/HudCalls.h"
#include "game/calls/PopupCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/SlideCalls.h"
#include "game/calls/SoundCalls.h"
#include "services/sound/SOUND.h"

namespace Prj::Game {
namespace {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;
using ACHIVEMENT = DEFINE::ACHIVEMENT;

// The per-group level counters follow the other achievements: 13 + the MUSCLE_UP value.
constexpr int kFirstMuscleAchievement = 13;

// Changes memory only; a SaveAchive with the same index has to follow for the value to be stored.
void SetAchive(int index, const T_BigInteger& value) {
    GLOBAL::AchiveData[static_cast<size_t>(index)] = value;
}

void SaveAchive(int index) {
    Calls::Save::SaveAchive(index);
}

int Index(ACHIVEMENT a) {
    return static_cast<int>(a);
}

}  // namespace

void LevelMgr::LevelUpMental(bool withSound) {
    auto& stat = GLOBAL::MentalStat;
    if (withSound) Calls::Sound::PlaySFX(SOUND::SFX_LEVELUP1);
    stat.iLevel += 1;
    ++GLOBAL::iStatPurchases;
    // The price of the level being bought, still in the stat because ApplyMentalStep has not yet
    // replaced it.
    GLOBAL::fEnergy -= stat.fLevelUpCost;
    // The gain is added once and the sum goes to both fields: with fCurStat 10 and fPlusStat 3,
    // both end at 13. Adding it to each field separately would let them drift apart if they ever
    // differed.
    GLOBAL::TouchEnergy = stat.fPlusStat + stat.fCurStat;
    stat.fCurStat = GLOBAL::TouchEnergy;
    Calls::Hud::SetMusclePoint();
    Calls::Slide::SetDisplay(DEFINE::SLIDE::SLIDE_MENTAL);
    SetAchive(Index(ACHIVEMENT::MENTALLV), stat.iLevel);
    SaveAchive(Index(ACHIVEMENT::MENTALLV));
    Calls::Analytics::onMentalLevelUp(stat.iLevel);
}

void LevelMgr::LevelUpMuscle(int muscleType, bool withSound) {
    assert(muscleType >= 0 && muscleType < static_cast<int>(DEFINE::kMuscleCount) && "not a MUSCLE_UP value");
    if (muscleType < 0 || muscleType >= static_cast<int>(DEFINE::kMuscleCount)) return;
    auto& stat = GLOBAL::MuscleStat[static_cast<size_t>(muscleType)];
    if (withSound) Calls::Sound::PlaySFX(SOUND::SFX_LEVELUP2);
    stat.iLevel += 1;
    ++GLOBAL::iStatPurchases;
    GLOBAL::fEnergy -= stat.fLevelUpCost;
    Calls::Character::MuscleLevelUp(muscleType);
    stat.fCurStat += stat.fPlusStat;
    // The group and the total rise by the same gain: with a gain of 5, a group at 20 goes to 25
    // and a total of 100 to 105. The income reads only the total.
    GLOBAL::WaitEnergy += stat.fPlusStat;
    // Counts levels over all the groups, while iLevel counts this group's own.
    GLOBAL::iMusclePoint += 1;
    Calls::Hud::SetMusclePoint();
    Calls::Slide::SetDisplay(DEFINE::SLIDE::SLIDE_MUSCLE);
    // Has to come after WaitEnergy is raised, because StartGetEnergy does nothing at a rate of
    // zero. If the income already runs, the call changes nothing.
    Calls::Game::StartGetEnergy();
    SetAchive(Index(ACHIVEMENT::MUSCLELV), GLOBAL::iMusclePoint);
    SetAchive(Index(ACHIVEMENT::WAITENERGY), GLOBAL::WaitEnergy);
    // Group 2, for example, goes to entry 13 + 2 = 15.
    SetAchive(kFirstMuscleAchievement + muscleType, stat.iLevel);
    SaveAchive(Index(ACHIVEMENT::MUSCLELV));
    SaveAchive(Index(ACHIVEMENT::WAITENERGY));
    SaveAchive(kFirstMuscleAchievement + muscleType);
    Calls::Analytics::onMuscleLevelUp(muscleType, stat.iLevel);
}

void LevelMgr::LevelUpSkill(int skillType) {
    assert(skillType >= 0 && skillType < static_cast<int>(DEFINE::kSkillCount) && "not a SKILL value");
    if (skillType < 0 || skillType >= static_cast<int>(DEFINE::kSkillCount)) return;
    auto& skill = GLOBAL::skills[static_cast<size_t>(skillType)];
    // Purchases start at level 1 (the unlock gives it) and end at SKILL_MAX.
    assert(skill.iLevel >= 1 && skill.iLevel < DEFINE::SKILL_MAX && "skill level-up outside 1..SKILL_MAX-1");
    if (skill.iLevel < 1 || skill.iLevel >= DEFINE::SKILL_MAX) return;
    Calls::Sound::PlaySFX(SOUND::SFX_LEVELUP1);
    // Entry 0 is the price of going from level 1 to 2, and the last purchase, from SKILL_MAX - 1,
    // uses entry SKILL_MAX - 2. The price is read before the level rises; afterwards the same
    // index would give the next level's price.
    GLOBAL::fMoney -= DEFINE::SkillPrice[static_cast<size_t>(skill.iLevel - 1)];
    skill.iLevel += 1;
    ++GLOBAL::iStatPurchases;
    Calls::Slide::SetDisplay(DEFINE::SLIDE::SLIDE_MENTAL);
    Calls::Analytics::onSkillLevelUp(skillType, skill.iLevel);
}

void LevelMgr::SelectJob(int jobType) {
    assert(jobType >= 0 && jobType < static_cast<int>(DEFINE::kJobCount) && "not a JOB value");
    if (jobType < 0 || jobType >= static_cast<int>(DEFINE::kJobCount)) return;
    const auto job = static_cast<size_t>(jobType);
    Calls::Sound::PlaySFX(SOUND::SFX_LEVELUP3);
    GLOBAL::MyJob = jobType;
    Calls::Popups::ShowPopup(DEFINE::POPUP::POPUP_NEWJOB);
    // Replaces the old job's rate and does not add to it. A money income that already runs picks
    // the new rate up at its next tick.
    GLOBAL::WaitMoney = DEFINE::iJobEarnMoney[job];
    GLOBAL::bJobUnlock[job] = true;
    Calls::Hud::SetMusclePoint();
    // Needs the new WaitMoney in place: with a rate of zero the income would not start.
    Calls::Game::StartGetMoney();
    // Counted after the unlock above, so the new job is included; choosing a job already unlocked
    // leaves the count as it was.
    const auto taken = std::count(GLOBAL::bJobUnlock.begin(), GLOBAL::bJobUnlock.end(), true);
    SetAchive(Index(ACHIVEMENT::JOBLV), static_cast<int>(taken));
    SetAchive(Index(ACHIVEMENT::WAITEMONEY), GLOBAL::WaitMoney);
    SaveAchive(Index(ACHIVEMENT::JOBLV));
    SaveAchive(Index(ACHIVEMENT::WAITEMONEY));
    Calls::Analytics::onJobSelect(jobType);
    Calls::Ads::PacedInterstitial();
}

void LevelMgr::SetMuscleLevelCost() {
    GLOBAL::iMuscleUpCost = 60;
    for (T_BigInteger i = 0; i < GLOBAL::iMusclePoint; ++i)
        GLOBAL::iMuscleUpCost = GLOBAL::iMuscleUpCost + GLOBAL::iMuscleUpCost * 80 / 100;
}

void LevelMgr::ApplyMentalStep() {
    Prj::Data::LevelStep::MentalStep(GLOBAL::MentalStat);
    // At level 1 the tap amount is copied from the stat after the step. At other levels
    // TouchEnergy stays as LevelUpMental or GameMgr's Start set it.
    if (GLOBAL::MentalStat.iLevel == 1) GLOBAL::TouchEnergy = GLOBAL::MentalStat.fCurStat;
}

void LevelMgr::ApplyMuscleStep(int muscleType) {
    assert(muscleType >= 0 && muscleType < static_cast<int>(DEFINE::kMuscleCount) && "not a MUSCLE_UP value");
    if (muscleType < 0 || muscleType >= static_cast<int>(DEFINE::kMuscleCount)) return;
    // The step is handed this group's stat alone; LevelUpMuscle has already added the gain to the
    // total rate.
    Prj::Data::LevelStep::MuscleStep(GLOBAL::MuscleStat[static_cast<size_t>(muscleType)]);
}

}  // namespace Prj::Game
