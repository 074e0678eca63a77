// The rows' offers at their edges: level caps, the "at most" price comparison, job needs, jewels and
// incomes in the shop, skill unlocks and the last skill level. Each case sets the state, refreshes the
// panels as an income tick does, and reads the row's button, its labels and the slide's arrow.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SlideScene.h"
#include "core/save/LevelStep.h"
#include "core/state/GLOBAL.h"
#include "game/ui/utils/Utils.h"

namespace {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::util::Utils;
using slidetest::RowPath;

// Works both inside Boot's callback and on a running scene. The level is written first because the
// replay brings the stat's amounts, price included, in line with it; TouchEnergy is then copied
// from the replayed value so the two agree.
void MentalAt(int level) {
    GLOBAL::MentalStat.iLevel = level;
    Prj::Data::LevelStep::ReplayMental(GLOBAL::MentalStat);
    GLOBAL::TouchEnergy = GLOBAL::MentalStat.fCurStat;
}
// Unlike MentalAt, this moves nothing but the group's own stat: WaitEnergy and iMusclePoint stay
// as they were, so a case that depends on them sets them itself.
void MuscleAt(size_t group, int level) {
    GLOBAL::MuscleStat[group].iLevel = level;
    Prj::Data::LevelStep::ReplayMuscle(GLOBAL::MuscleStat[group]);
}

struct OfferCase {
    const char* name;
    std::function<void()> state;  // after the load, before the refresh
    std::string button;           // the buy button (or mark) whose state is checked
    // Expected value of the node's own active flag. No panel is opened in these cases, so the flag
    // is read directly and does not depend on the slide being visible.
    bool shown;
    const char* barButton;  // the slide's bottom-bar button
    // Belongs to the whole slide, not to the row: it can be lit while this row offers nothing, as
    // with a capped muscle group beside affordable ones.
    bool arrow;
};

class SlideRowRules : public testing::TestWithParam<OfferCase> {
protected:
    slidetest::SlideScene s;
};

const std::string kMentalRow = RowPath("MentalSld", "Row_Mental_0");
const std::string kChest = RowPath("MuscleSld", "Row_Muscle_0");
const std::string kJob0 = RowPath("JobSld", "Row_Job_0");
const std::string kShop0 = RowPath("ShopSld", "Row_Shop_0");
const std::string kShop1 = RowPath("ShopSld", "Row_Shop_1");

// Neighbouring cases differ by one unit or one flag to pin the exact edge: energy 60 against 59
// for a first muscle level priced 60, 10 points against 9, 100 jewels against 99.
const OfferCase kOffers[] = {
    {"EnergyEqualToThePriceShowsTheButton", [] { GLOBAL::fEnergy = 60; }, kChest + "/BtnAble", true,
     "BtnMuscle", true},
    {"EnergyOneShortHidesIt", [] { GLOBAL::fEnergy = 59; }, kChest + "/BtnAble", false, "BtnMuscle", false},
    {"MuscleAtTheCapShowsItsMaximumMark",
     [] {
         MuscleAt(0, DEFINE::MAX_LEVEL);
         // Twice the price, so a missing button can only come from the cap and not from a lack of
         // energy.
         GLOBAL::fEnergy = GLOBAL::MuscleStat[0].fLevelUpCost * 2;
     },
     kChest + "/Max", true, "BtnMuscle", true /* the other groups are affordable */},
    {"MuscleAtTheCapOffersNothing",
     [] {
         MuscleAt(0, DEFINE::MAX_LEVEL);
         GLOBAL::fEnergy = GLOBAL::MuscleStat[0].fLevelUpCost * 2;
     },
     kChest + "/BtnAble", false, "BtnMuscle", true},
    {"MentalAtTheCapNeverLightsItsArrow",
     [] {
         MentalAt(DEFINE::MAX_LEVEL);
         // Energy is plentiful here too, which leaves the cap as the only reason for a dark arrow.
         GLOBAL::fEnergy = GLOBAL::MentalStat.fLevelUpCost * 2;
     },
     kMentalRow + "/Max", true, "BtnMental", false},
    {"AJobNeedingTenPointsLightsAtTen", [] { GLOBAL::iMusclePoint = 10; }, kJob0 + "/BtnTake", true, "BtnJob",
     true},
    {"AndNotAtNine", [] { GLOBAL::iMusclePoint = 9; }, kJob0 + "/BtnTake", false, "BtnJob", false},
    {"ATakenJobNoLongerLightsTheArrow",
     [] {
         GLOBAL::iMusclePoint = 10;
         // Unlocking keeps BtnTake on the row, since the job can still be taken, but there is
         // nothing new to announce on the bar.
         GLOBAL::bJobUnlock[0] = true;
     },
     kJob0 + "/BtnTake", true, "BtnJob", false},
    {"TheCurrentJobShowsItsMark",
     [] {
         GLOBAL::iMusclePoint = 10;
         GLOBAL::bJobUnlock[0] = true;
         GLOBAL::MyJob = 0;
     },
     kJob0 + "/Current", true, "BtnJob", false},
    {"NinetyNineJewelsBuyNothing",
     [] {
         GLOBAL::iJewel = 99;
         // An income is present, so the one missing jewel is what withholds the offer.
         GLOBAL::WaitEnergy = 5;
     },
     kShop0 + "/BtnAble", false, "BtnShop", false},
    {"AHundredJewelsBuyEnergyHours",
     [] {
         GLOBAL::iJewel = 100;
         GLOBAL::WaitEnergy = 5;
     },
     kShop0 + "/BtnAble", true, "BtnShop", true},
    {"NoEnergyIncomeOffersNoEnergy", [] { GLOBAL::iJewel = 500; }, kShop0 + "/BtnAble", false, "BtnShop",
     false},
    {"NoJobOffersNoMoney", [] { GLOBAL::iJewel = 500; }, kShop1 + "/BtnAble", false, "BtnShop", false},
};

TEST_P(SlideRowRules, OfferFollowsItsRule) {
    const OfferCase& c = GetParam();
    s.Boot();
    // Has to follow Boot, whose load would otherwise replace these values; the refresh after it
    // carries them to the rows and the arrow.
    c.state();
    s.Refresh();
    EXPECT_EQ(s.Find(c.button)->activeSelf(), c.shown) << c.button;
    // The bar button is not selected while its panel is closed, so the arrow is looked up under
    // NoneSelected.
    EXPECT_EQ(s.Active(std::string("BottomBar/") + c.barButton + "/NoneSelected/UpIcon"), c.arrow);
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Rows, SlideRowRules, testing::ValuesIn(kOffers),
                         [](const testing::TestParamInfo<OfferCase>& i) {
                             return std::string(i.param.name);
                         });

class SlideSkillRows : public testing::Test {
protected:
    void OpenMental() {
        ASSERT_TRUE(s.h->Press("BottomBar/BtnMental"));
        s.h->StepSeconds(0.3);
    }
    slidetest::SlideScene s;
};

const std::string kProtein = RowPath("MentalSld", "Row_Skill_1");
const std::string kMeditation = RowPath("MentalSld", "Row_Skill_0");

TEST_F(SlideSkillRows, ProteinStaysLockedUntilMentalFifteenThenShowsLevelOne) {
    s.Boot([] { MentalAt(14); });
    OpenMental();
    EXPECT_TRUE(s.Active(kProtein + "/Locked"));
    EXPECT_EQ(s.Text(kProtein + "/Locked/Need"), "lv. 15");
    EXPECT_EQ(GLOBAL::skills[1].iLevel, 0);

    MentalAt(15);
    // Exactly the price of the next protein level, which is enough because the comparison is "at
    // most".
    GLOBAL::fMoney = 100;
    s.Refresh();
    // Nothing was pressed: reaching mental level 15 and refreshing is enough to take the skill
    // from 0 to 1.
    EXPECT_EQ(GLOBAL::skills[1].iLevel, 1);
    EXPECT_FALSE(s.Active(kProtein + "/Locked"));
    EXPECT_EQ(s.Text(kProtein + "/LvBg/Lv"), "lv. 1");
    EXPECT_EQ(s.Text(kProtein + "/Value"), "300");
    EXPECT_EQ(s.Text(kProtein + "/BtnLevelUp/Price"), "100");
    EXPECT_TRUE(s.Active(kProtein + "/BtnLevelUp"));
    // Skill rows never light the mental arrow.
    EXPECT_FALSE(s.Active("BottomBar/BtnMental/Selected/UpIconSelected"));
}

TEST_F(SlideSkillRows, TheLastLevelShowsTheMaximumMarkAndNoFurtherPurchase) {
    s.Boot([] {
        MentalAt(3);
        GLOBAL::skills[0].iLevel = DEFINE::SKILL_MAX - 1;
        GLOBAL::fMoney = T_BigInteger("3000000000000000", 10);  // three times the price of level 10
    });
    OpenMental();
    ASSERT_TRUE(s.h->Press(kMeditation + "/BtnLevelUp"));
    EXPECT_EQ(GLOBAL::skills[0].iLevel, DEFINE::SKILL_MAX);
    // One price of 1000000000000000 is gone and two remain, so the refused press below is due to
    // the last level and not to the money.
    EXPECT_EQ(GLOBAL::fMoney, T_BigInteger("2000000000000000", 10));
    EXPECT_TRUE(s.Active(kMeditation + "/Max"));
    EXPECT_FALSE(s.Active(kMeditation + "/BtnLevelUp"));
    EXPECT_EQ(s.Text(kMeditation + "/Value"), "840");
    EXPECT_FALSE(s.h->Press(kMeditation + "/BtnLevelUp"));
    EXPECT_EQ(GLOBAL::skills[0].iLevel, DEFINE::SKILL_MAX);
}

TEST(SlideRowsWithoutLevelMgr, APressChangesNothing) {
    // A scene without the level manager: the rows must not step prices without a purchase.
    slidetest::SlideScene s;
    s.Boot([] { GLOBAL::fEnergy = 100; });
    // Inst is shared by the whole process, so it is put back at the end, before the scene is torn
    // down.
    Prj::Game::LevelMgr* keep = Prj::Game::LevelMgr::Inst;
    Prj::Game::LevelMgr::Inst = nullptr;
    ASSERT_TRUE(s.h->Press("BottomBar/BtnMental"));
    s.h->StepSeconds(0.3);
    // The press itself succeeds, because 100 energy covers the price of 15 and the button is
    // shown; only its effect must be absent.
    ASSERT_TRUE(s.h->Press(kMentalRow + "/BtnAble"));
    EXPECT_EQ(GLOBAL::MentalStat.iLevel, 1);
    // A price stepped without a purchase would read 27, that is 15 + 15 * 80 / 100.
    EXPECT_EQ(GLOBAL::MentalStat.fLevelUpCost, T_BigInteger(15));
    EXPECT_EQ(GLOBAL::fEnergy, T_BigInteger(100));
    EXPECT_TRUE(s.h->LogContains("no LevelMgr"));
    Prj::Game::LevelMgr::Inst = keep;
}

}  // namespace
