/*
 * Turns a rate and a selected item into the amount that one income tick adds, in whole numbers.
 * The forms with parameters use only those and the bonus tables in DEFINE; the forms without feed
 * them GLOBAL's current values, so a new rate or selection counts from the next tick.
 */
#include "game/economy/Income.h"

#include <string>

#include "core/bignum/Saturating.h"
#include "core/log/Log.h"
#include "core/state/GLOBAL.h"

namespace Prj::Game {
namespace {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

// A selection read from an old or edited save may point past the table: no bonus, said once.
template <class Table>
bool InTable(const Table& table, int index, const char* what) {
    if (index >= 0 && static_cast<size_t>(index) < table.size()) return true;
    // One flag per table type, not per table: two tables of the same type would share a single
    // warning.
    static bool said = false;
    if (!said) {
        said = true;
        core::Log::Warn(std::string("income: ") + what + " " + std::to_string(index) + " has no bonus entry");
    }
    return false;
}

}  // namespace

T_BigInteger Income::EnergyPerSecond(const T_BigInteger& waitEnergy, int iSelectBG) {
    // Rate 90 gives 90 / 60 = 1. A home bonus of 50 adds 4500 / 6000 = 0, so the gain stays 1,
    // though 2.25 would be exact. The 6000 is 60 seconds times 100 per cent.
    T_BigInteger gain = waitEnergy / 60;
    if (iSelectBG != 0 && InTable(DEFINE::iHomeBuffVar, iSelectBG, "home"))
        gain = Saturating::Add(
            gain,
            Saturating::Multiply(waitEnergy, DEFINE::iHomeBuffVar[static_cast<size_t>(iSelectBG)]) / 6000);
    return gain;
}

T_BigInteger Income::MoneyPerSecond(const T_BigInteger& waitMoney, int iSelectVehicle) {
    // Rate 150 with a vehicle bonus of 25 gives 150 + 3750 / 100 = 187.
    T_BigInteger gain = waitMoney;
    if (iSelectVehicle != -1 && InTable(DEFINE::iVehicleBuffVar, iSelectVehicle, "vehicle"))
        gain = Saturating::Add(
            gain,
            Saturating::Multiply(waitMoney, DEFINE::iVehicleBuffVar[static_cast<size_t>(iSelectVehicle)]) /
                100);
    return gain;
}

T_BigInteger Income::EnergyPerSecond() {
    return EnergyPerSecond(GLOBAL::WaitEnergy, GLOBAL::iSelectBG);
}

T_BigInteger Income::MoneyPerSecond() {
    return MoneyPerSecond(GLOBAL::WaitMoney, GLOBAL::iSelectVehicle);
}

}  // namespace Prj::Game
