/*
 * Runs one home or vehicle row, which can be bought once and afterwards selected. SetData derives
 * the row's button from ownership, selection and money, and raises the slide's upgrade flag when a
 * purchase is possible. TouchUpgrade either selects an owned item or buys and selects a new one,
 * saves, and then has the whole slide refreshed. The pair iType and iIdx decides which tables and
 * which global selection are used, so both must be set before any of this runs.
 */
#include "game/ui/slide/SldObjectHome.h"

#include "core/state/GLOBAL.h"
#include "engine/template/Binder.h"
#include "game/calls/AnalyticsCalls.h"
#include "game/calls/BgCalls.h"
#include "game/calls/GameCalls.h"
#include "game/calls/HudCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/calls/SlideCalls.h"
#include "game/calls/SoundCalls.h"
#include "game/calls/TutoCalls.h"
#include "game/ui/utils/Utils.h"
#include "services/sound/SOUND.h"

namespace Prj::Slide {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;
using Quellin::util::Utils;

namespace {
// Type 0 reads the home table and any other value the vehicle table. The result refers to the
// table entry itself, and at() throws for an index outside it.
const T_BigInteger& Price(int iType, int iIdx) {
    const auto i = static_cast<size_t>(iIdx);
    return iType == 0 ? DEFINE::iHomeNeedPoint.at(i) : DEFINE::iVehicleNeedPoint.at(i);
}
int Buff(int iType, int iIdx) {
    const auto i = static_cast<size_t>(iIdx);
    return iType == 0 ? DEFINE::iHomeBuffVar.at(i) : DEFINE::iVehicleBuffVar.at(i);
}
}  // namespace

void SldObjectHome::Bind(engine::Binder& b) {
    SldObject::Bind(b);
    b.BindValue("iType", iType);
    b.BindValue("iIdx", iIdx);
    b.BindNodes("gBtn", gBtn);
    b.BindNodes("tPrice", tPrice);
}

bool SldObjectHome::IsOwned() const {
    const auto i = static_cast<size_t>(iIdx);
    return iType == 0 ? GLOBAL::bHomeUnlock.at(i) : GLOBAL::bVehicleUnlock.at(i);
}

int SldObjectHome::Selection() const {
    return iType == 0 ? GLOBAL::iSelectBG : GLOBAL::iSelectVehicle;
}

void SldObjectHome::SetUpgrade() {
    SetData();
}

void SldObjectHome::SetData() {
    const T_BigInteger& price = Price(iType, iIdx);
    const bool owned = IsOwned();
    // Ownership is tested as well, so an item that is selected but not unlocked does not appear as
    // chosen.
    const bool selected = owned && iIdx == Selection();
    // At most one button shows: buy, selected or select. With money 500 a price of 500 can still
    // be bought, while at 501 an unowned item shows none of the three.
    const bool canBuy = !owned && price <= GLOBAL::fMoney;
    // Each button gets its final state once: toggling a node on and off again costs its lifecycle.
    Show(At(gBtn, 0), canBuy);
    Show(At(gBtn, 1), selected);
    Show(At(gBtn, 2), owned && !selected);
    if (canBuy) GLOBAL::bUpgrade[Idx(DEFINE::SLIDE::SLIDE_HOME)] = true;
    // Value and price never change for a home: written once, not on every tap's refresh.
    if (labelsType_ == iType && labelsIdx_ == iIdx) return;
    labelsType_ = iType;
    labelsIdx_ = iIdx;
    SetText(tEnergy, Join("+ ", std::to_string(Buff(iType, iIdx)), " %"));
    const std::string priceText = Utils::formatNumberBI(price);
    SetText(At(tPrice, 0), priceText);
    SetText(At(tPrice, 1), priceText);
}

void SldObjectHome::TouchUpgrade() {
    const auto i = static_cast<size_t>(iIdx);
    // Pressing an owned item only changes the selection and charges nothing.
    if (IsOwned()) {
        if (iType == 0) {
            GLOBAL::iSelectBG = iIdx;
            Calls::Bg::SelectBg(iIdx);
        } else {
            GLOBAL::iSelectVehicle = iIdx;
            Calls::Bg::SelectVehicles(iIdx);
        }
        Calls::Hud::SetMoney();
        Calls::Hud::SetMusclePoint();
        Calls::Save::SaveHome();
        if (iType == 0) Calls::Save::SaveMoney();
    } else {
        Calls::Sound::PlaySFX(SOUND::SFX_LEVELUP4);
        // The price is not compared with the balance here; the caller relies on the buy button
        // being shown only when SetData found the item affordable.
        GLOBAL::fMoney -= Price(iType, iIdx);
        ++GLOBAL::iStatPurchases;
        // Picked once so that the counter raised below and the record saved after it are the same
        // one.
        const size_t achievement =
            iType == 0 ? Idx(DEFINE::ACHIVEMENT::HOMECNT) : Idx(DEFINE::ACHIVEMENT::VEHICLESCNT);
        if (iType == 0) {
            GLOBAL::bHomeUnlock.at(i) = true;
            GLOBAL::iSelectBG = iIdx;
            Calls::Bg::SelectBg(iIdx);
        } else {
            GLOBAL::bVehicleUnlock.at(i) = true;
            GLOBAL::iSelectVehicle = iIdx;
            Calls::Bg::SelectVehicles(iIdx);
        }
        Calls::Hud::SetMoney();
        Calls::Hud::SetMusclePoint();
        if (iType == 0)
            Calls::Analytics::onHomeLevelUp(iIdx);
        else
            Calls::Analytics::onVehiclesLevelUp(iIdx);
        GLOBAL::AchiveData[achievement] += 1;
        Calls::Save::SaveAchive(static_cast<int>(achievement));
        // Only a home purchase can advance the tutorial, and only while it is running, not
        // completed, and entry 10 is not yet marked as processed.
        if (iType == 0 && GLOBAL::bTuto && !GLOBAL::bTutoCompleted && !GLOBAL::bTutoProcess[10]) {
            Calls::Tuto::NextTuto();
            Calls::Tuto::SetTuto();
        }
        Calls::Save::SaveHome();
        // The price is paid: the balance goes to disk with the purchase, or a restart would refund it.
        Calls::Save::SaveMoney();
    }
    // Other rows change too: the previously selected one must offer selection again, and a lower
    // balance can take away buy buttons.
    Calls::Slide::SetDisplay(DEFINE::SLIDE::SLIDE_HOME);
    Calls::Game::StartGetMoney();
    Calls::Game::StartGetEnergy();
    Calls::Sound::PlaySFX(SOUND::SFX_LEVELUP4);
    SetUpgrade();
}

}  // namespace Prj::Slide
