#include "game/ui/slide/SldObjectMental.h"

#include "core/log/Log.h"
#include "core/save/LevelStep.h"
#include "core/state/GLOBAL.h"
#include "engine/template/Binder.h"
#include "game/calls/HudCalls.h"
#include "game/calls/LevelCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/TutoCalls.h"
#include "game/ui/utils/Utils.h"

namespace Prj::Slide {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::util::Utils;

void SldObjectMental::Bind(engine::Binder& b) {
    SldObject::Bind(b);
    b.BindNode("gMaxBtn", gMaxBtn);
}

void SldObjectMental::SetNeedAmount() {
    auto& stat = GLOBAL::MentalStat;
    // The first refresh keeps the values the load rebuilt; only a fresh stat gets its starting values.
    if (bFirst && stat.iLevel != 1) return;
    if (stat.iLevel >= DEFINE::MAX_LEVEL) {
        Show(gMaxBtn, true);
        return;
    }
    Prj::Data::LevelStep::MentalStep(stat);
    if (stat.iLevel == 1) {
        GLOBAL::TouchEnergy = stat.fCurStat;
        // A new game learns its energy per tap here; the HUD shows it before the first tap.
        Calls::Hud::SetMusclePoint();
    }
}

void SldObjectMental::SetUpgrade() {
    if (bFirst) {
        SetNeedAmount();
        bFirst = false;
    }
    const auto& stat = GLOBAL::MentalStat;
    // A single level unless a many-level offer is made below. Its price is not cleared: a single-level
    // offer's price is never read (the row shows the stat's own), and clearing it costs every tap.
    offer_.levels = 1;
    offer_.affordable = false;
    if (!BuyAmount::IsSingle() && !BuyAmount::IsBuying())
        offer_ = BuyAmount::MentalOffer(stat, BuyAmount::Current(), GLOBAL::fEnergy);
    if (stat.iLevel < DEFINE::MAX_LEVEL) {
        bLevelUp = offer_.levels > 1 ? offer_.affordable : stat.fLevelUpCost <= GLOBAL::fEnergy;
        Show(gBtnAble, bLevelUp);
        if (bLevelUp) GLOBAL::bUpgrade[Idx(DEFINE::SLIDE::SLIDE_MENTAL)] = true;
    } else {
        Show(gMaxBtn, true);
        Show(gBtnAble, false);
        bLevelUp = false;
    }
    SetData();
}

void SldObjectMental::SetData() {
    const auto& stat = GLOBAL::MentalStat;
    SetLevelRowData(texts_, stat, stat.iLevel, offer_.levels, offer_.price, bLevelUp);
}

void SldObjectMental::TouchUpgrade() {
    // Without the level manager nothing is bought; stepping the price alone would corrupt the stat.
    if (!Calls::Level::IsPresent()) {
        core::Log::Warn("SldObjectMental: no LevelMgr in the scene; nothing bought");
        return;
    }
    int levels = 1;
    if (!BuyAmount::IsSingle()) {
        const auto offer = BuyAmount::MentalOffer(GLOBAL::MentalStat, BuyAmount::Current(), GLOBAL::fEnergy);
        if (!offer.affordable) return;  // the energy moved since the button showed
        levels = offer.levels;
    }
    BuyAmount::BuyLevels(
        levels,
        [this](bool withSound) {
            Calls::Level::LevelUpMental(withSound);
            SetNeedAmount();
        },
        [this] {
            SetUpgrade();
            Calls::Save::SaveMental();
            Calls::Save::SaveEnergy();
        });
    if (GLOBAL::bTuto && !GLOBAL::bTutoCompleted && !GLOBAL::bTutoProcess[3]) {
        Calls::Tuto::NextTuto();
        Calls::Tuto::SetTuto();
    }
}

}  // namespace Prj::Slide
