// Per-second incomes from the rates, and the amount of one tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/GLOBAL.h"
#include "game/economy/EconomyTestPrint.h"
#include "game/economy/Income.h"
#include "game/economy/TouchMgr.h"

namespace {

using Prj::Game::Income;
using Prj::Game::TouchMgr;
using Quellin::Global::GLOBAL;

// The base is rate / 60 and the bonus rate * per cent / 6000, each cut off separately. For 119
// with home 1, a single division would give 119 * 104 / 6000 = 2, where 1 is expected.
TEST(Income, EnergyPerSecondIsASixtiethPlusTheHomePerCentEachTruncated) {
    struct Case {
        int waitEnergy;
        int home;
        int perSecond;
    };
    const std::vector<Case> cases = {
        {59, 0, 0},      // rounds toward zero: nothing until the rate reaches 60
        {60, 0, 1},      //
        {6000, 0, 100},  //
        {6000, 5, 120},  // home 5 adds 20 %: 100 + 20
        {119, 1, 1},     // 119/60 = 1, 119*4/6000 = 0: the parts truncate separately
        {1500, 3, 27},   // 25 + 15000/6000 = 25 + 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.waitEnergy) + " home " + std::to_string(c.home));
        EXPECT_EQ(Income::EnergyPerSecond(c.waitEnergy, c.home), c.perSecond);
    }
}

// Vehicle -1 stands for none. Vehicle 0 adds 2 %, which on 3 is 0.06 and disappears, while on 100
// it gives 102.
TEST(Income, MoneyPerSecondAddsTheVehiclePerCentTruncated) {
    struct Case {
        int waitMoney;
        int vehicle;
        int perSecond;
    };
    const std::vector<Case> cases = {
        {3, -1, 3}, {3, 0, 3}, {100, 0, 102}, {100, -1, 100}, {70, 21, 252}, {49, 1, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.waitMoney) + " vehicle " + std::to_string(c.vehicle));
        EXPECT_EQ(Income::MoneyPerSecond(c.waitMoney, c.vehicle), c.perSecond);
    }
}

// An index past the end or below zero leaves just the base rate, here 6000 / 60 = 100 for energy
// and the plain 100 for money.
TEST(Income, SelectionOutsideTheBonusTableGivesNoBonus) {
    EXPECT_EQ(Income::EnergyPerSecond(6000, 99), 100);
    EXPECT_EQ(Income::MoneyPerSecond(100, -7), 100);
}

// In fever 7 becomes 9.1 and so 9, while 1 becomes 1.3 and stays 1, so the smallest tap gains
// nothing.
TEST(Income, ATapGivesTheEnergyPerTapAndThirteenTenthsTruncatedInFever) {
    struct Case {
        int touchEnergy;
        bool fever;
        int amount;
    };
    const std::vector<Case> cases = {{7, false, 7}, {7, true, 9}, {10, true, 13}, {1, true, 1}, {0, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.touchEnergy) + (c.fever ? " fever" : ""));
        // TapAmount takes no arguments and reads both values from GLOBAL.
        GLOBAL::TouchEnergy = c.touchEnergy;
        GLOBAL::bFever = c.fever;
        EXPECT_EQ(TouchMgr::TapAmount(), c.amount);
    }
    // There is no fixture to clean up, and a fever left on would reach later tests in the same
    // process.
    GLOBAL::ResetForTests();
}

}  // namespace
