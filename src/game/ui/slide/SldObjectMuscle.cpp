/*
 * Keeps a muscle row in step with its entry in GLOBAL::MuscleStat and buys levels for it.
 * SetUpgrade works out the offer, sets the buttons and the stat's bLevelUp, then calls SetData,
 * which writes the texts from those results. TouchUpgrade works out a many-level offer again and
 * hands BuyLevels two callbacks, one that raises and steps the stat and one that refreshes the row
 * and saves.
 */
#include "game/ui/slide/SldObjectMuscle.h"

#include "core/log/Log.h"
#include "core/save/LevelStep.h"
#include "core/state/GLOBAL.h"
#include "engine/template/Binder.h"
#include "game/calls/LevelCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/TutoCalls.h"
#include "game/ui/utils/Utils.h"

namespace Prj::Slide {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::util::Utils;

namespace {
Prj::Data::BaseStat& Stat(int muscleType) {
    return GLOBAL::MuscleStat.at(static_cast<size_t>(muscleType));
}
}  // namespace

void SldObjectMuscle::Bind(engine::Binder& b) {
    SldObject::Bind(b);
    b.BindNode("gMaxBtn", gMaxBtn);
    b.BindValue("muscleType", muscleType);
}

void SldObjectMuscle::SetNeedAmount() {
    auto& stat = Stat(muscleType);
    // On the first refresh a stat above level 1 already has its values, and another step would
    // move them on without a purchase. A level 1 stat goes on to get its starting values.
    if (bFirst && stat.iLevel != 1) return;
    if (stat.iLevel >= DEFINE::MAX_LEVEL) {
        Show(gMaxBtn, true);
        return;
    }
    Prj::Data::LevelStep::MuscleStep(stat);
}

void SldObjectMuscle::SetUpgrade() {
    if (bFirst) {
        SetNeedAmount();
        bFirst = false;
    }
    auto& stat = Stat(muscleType);
    // A single level unless a many-level offer is made below. Its price is not cleared: a single-level
    // offer's price is never read (the row shows the stat's own), and clearing it costs every tap.
    offer_.levels = 1;
    offer_.affordable = false;
    // During a purchase no new many-level offer is worked out; the row falls back to the
    // single-level test.
    if (!BuyAmount::IsSingle() && !BuyAmount::IsBuying())
        offer_ = BuyAmount::MuscleOffer(stat, BuyAmount::Current(), GLOBAL::fEnergy);
    if (stat.iLevel >= DEFINE::MAX_LEVEL) {
        stat.bLevelUp = false;
        Show(gBtnAble, false);
        Show(gMaxBtn, true);
    } else if (offer_.levels > 1 ? offer_.affordable : stat.fLevelUpCost <= GLOBAL::fEnergy) {
        stat.bLevelUp = true;
        Show(gBtnAble, true);
        GLOBAL::bUpgrade[Idx(DEFINE::SLIDE::SLIDE_MUSCLE)] = true;
    } else {
        stat.bLevelUp = false;
        Show(gBtnAble, false);
    }
    SetData();
}

void SldObjectMuscle::SetData() {
    const auto& stat = Stat(muscleType);
    // The shown level is one lower than the stored one, so a stored 12 reads as 11.
    SetLevelRowData(texts_, stat, stat.iLevel - 1, offer_.levels, offer_.price, stat.bLevelUp);
}

void SldObjectMuscle::TouchUpgrade() {
    if (!Calls::Level::IsPresent()) {
        core::Log::Warn("SldObjectMuscle: no LevelMgr in the scene; nothing bought");
        return;
    }
    int levels = 1;
    if (!BuyAmount::IsSingle()) {
        const auto offer = BuyAmount::MuscleOffer(Stat(muscleType), BuyAmount::Current(), GLOBAL::fEnergy);
        if (!offer.affordable) return;  // the energy moved since the button showed
        levels = offer.levels;
    }
    BuyAmount::BuyLevels(
        levels,
        [this](bool withSound) {
            // The level goes up before the step. bFirst must be false by now, or SetNeedAmount
            // would return early for the raised level.
            Calls::Level::LevelUpMuscle(muscleType, withSound);
            SetNeedAmount();
        },
        [this] {
            SetUpgrade();
            Calls::Save::SaveMuscles();
            Calls::Save::SaveEnergy();
            Calls::Save::SaveWaitEnergy();
        });
    if (GLOBAL::bTuto && !GLOBAL::bTutoCompleted && !GLOBAL::bTutoProcess[6]) Calls::Tuto::NextTuto();
}

}  // namespace Prj::Slide
