// Refreshes of the rows after the amounts behind them move: labels follow every change (also back to an
// earlier amount), and a home row shows exactly the one button its state calls for.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SlideScene.h"
#include "core/state/GLOBAL.h"
#include "game/ui/utils/Utils.h"

namespace {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::util::Utils;
using slidetest::RowPath;

// prefix + text, built by appending (a literal + string trips a false -Wrestrict in GCC 12 here).
std::string Prefixed(const char* prefix, const std::string& text) {
    std::string out(prefix);
    out += text;
    return out;
}

const std::string kMental = RowPath("MentalSld", "Row_Mental_0");
const std::string kShopEnergy = RowPath("ShopSld", "Row_Shop_0");
const std::string kHome1 = RowPath("HomeSld", "Row_Home_1", "ViewHome");

TEST(SlideRefresh, LabelsFollowEachChangeOfTheirAmountsAndBack) {
    slidetest::SlideScene s;
    s.Boot();
    auto& stat = GLOBAL::MentalStat;
    const T_BigInteger start = stat.fCurStat;
    const std::string startText = s.Text(kMental + "/Value");
    // Amounts of different lengths, a repeat, and a return to the first.
    const T_BigInteger amounts[] = {T_BigInteger(1234567), T_BigInteger(1234567) * 1000000,
                                    T_BigInteger(1234567) * 1000000, T_BigInteger(7), start};
    for (const T_BigInteger& a : amounts) {
        stat.fCurStat = a;
        stat.fLevelUpCost = a + 1;
        stat.fPlusStat = a * 2;
        GLOBAL::WaitEnergy = a;
        s.Refresh();
        EXPECT_EQ(s.Text(kMental + "/Value"), Utils::formatNumberBI(a)) << a.ToString();
        EXPECT_EQ(s.Text(kMental + "/BtnOff/Price"), Utils::formatNumberBI(a + 1)) << a.ToString();
        EXPECT_EQ(s.Text(kMental + "/BtnOff/Up"), Prefixed("+", Utils::formatNumberBI(a * 2)))
            << a.ToString();
        EXPECT_EQ(s.Text(kShopEnergy + "/Value"), Utils::formatNumberBI(a * 300)) << a.ToString();
    }
    EXPECT_EQ(s.Text(kMental + "/Value"), startText);
}

struct HomeCase {
    const char* name;
    std::function<void()> state;
    bool buy, inUse, use;
};

const HomeCase kHomeCases[] = {
    {"NotOwnedAndTooDearShowsNoButton", [] { GLOBAL::fMoney = DEFINE::iHomeNeedPoint[1] - 1; }, false, false,
     false},
    {"NotOwnedAndAffordableShowsOnlyBuy", [] { GLOBAL::fMoney = DEFINE::iHomeNeedPoint[1]; }, true, false,
     false},
    {"OwnedElsewhereSelectedShowsOnlyUse",
     [] {
         GLOBAL::bHomeUnlock[1] = true;
         GLOBAL::iSelectBG = 0;
     },
     false, false, true},
    {"OwnedAndSelectedShowsOnlyInUse",
     [] {
         GLOBAL::bHomeUnlock[1] = true;
         GLOBAL::iSelectBG = 1;
     },
     false, true, false},
};

class SlideHomeRow : public testing::TestWithParam<HomeCase> {};

TEST_P(SlideHomeRow, ShowsExactlyTheButtonsOfItsState) {
    const HomeCase& c = GetParam();
    slidetest::SlideScene s;
    s.Boot();
    // Each state is reached from another one, so a button left over from the earlier refresh shows.
    GLOBAL::fMoney = DEFINE::iHomeNeedPoint[1];
    s.Refresh();
    c.state();
    s.Refresh();
    EXPECT_EQ(s.Find(kHome1 + "/BtnBuy")->activeSelf(), c.buy);
    EXPECT_EQ(s.Find(kHome1 + "/InUse")->activeSelf(), c.inUse);
    EXPECT_EQ(s.Find(kHome1 + "/BtnUse")->activeSelf(), c.use);
    EXPECT_EQ(s.Text(kHome1 + "/BtnBuy/Price"), "1.5a");
    EXPECT_EQ(s.Text(kHome1 + "/Value"), Prefixed("+ ", "4") + " %");
}

INSTANTIATE_TEST_SUITE_P(States, SlideHomeRow, testing::ValuesIn(kHomeCases),
                         [](const testing::TestParamInfo<HomeCase>& i) { return std::string(i.param.name); });

}  // namespace
