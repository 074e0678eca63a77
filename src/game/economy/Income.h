#pragma once
// The per-second incomes from the rates: WaitEnergy is energy per minute (a sixtieth of it each second,
// plus the home's per cent), WaitMoney money per second (plus the vehicle's per cent). Every division
// truncates on its own, as the balance was tuned with.
#include "core/bignum/T_BigInteger.h"

namespace Prj::Game {

class Income {
public:
    // iSelectBG 0 is the starting home and gives no bonus.
    static T_BigInteger EnergyPerSecond(const T_BigInteger& waitEnergy, int iSelectBG);
    // iSelectVehicle -1 is no vehicle.
    static T_BigInteger MoneyPerSecond(const T_BigInteger& waitMoney, int iSelectVehicle);
    // The same from the current state.
    static T_BigInteger EnergyPerSecond();
    static T_BigInteger MoneyPerSecond();
};

}  // namespace Prj::Game
