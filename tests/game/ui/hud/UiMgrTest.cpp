// Scene tests of the HUD in the real game scene template: the labels of a new game, the income label
// formulas, the talk line every 10 s, the achievement badge, the interstitial counter of the HUD
// buttons and the fever gauge with its 250-step fever. Every class of the game is registered; a new game
// has no income, so only the test moves the state.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HudScene.h"
#include "core/save/DataMgr.h"
#include "core/save/SaveStore.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "engine/scene/Node.h"
#include "game/popup/PopupMgr.h"
#include "game/ui/UiMgr.h"
#include "game/ui/character/CharacterBehaviours.h"
#include "game/ui/utils/Utils.h"

namespace {

using hudtest::HudScene;
using Prj::UI::UiMgr;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::util::Utils;

// A plain character pointer, so it is wrapped in std::string before a path is added to it; two
// character pointers cannot be joined with +.
constexpr const char* kHud = "Canvas/HUD/";

// --- Labels ------------------------------------------------------------------------------------------

TEST(UiMgrLabels, NewGameShowsZeroBalancesAndOneEnergyPerTap) {
    HudScene s;
    ASSERT_NE(UiMgr::Inst, nullptr) << "the game scene carries the HUD";
    EXPECT_EQ(s.h->TextOf(std::string(kHud) + "EnergyPanel/Value"), "0");
    EXPECT_EQ(s.h->TextOf(std::string(kHud) + "EnergyPanel/Income"), "0");
    EXPECT_EQ(s.h->TextOf(std::string(kHud) + "MoneyPanel/Value"), "0");
    EXPECT_EQ(s.h->TextOf(std::string(kHud) + "MoneyPanel/Income"), "0") << "a new game has no vehicle";
    EXPECT_EQ(s.h->TextOf(std::string(kHud) + "JewelPanel/Value"), "0");
    EXPECT_EQ(s.h->TextOf(std::string(kHud) + "MusclePanel/Value"), "0");
    // The mental row's first step is applied as the scene starts, before any tap.
    EXPECT_EQ(s.h->TextOf(std::string(kHud) + "TouchPanel/Value"), "1");
    // The line is drawn from a table, so only its presence is checked here, not its wording.
    EXPECT_EQ(s.h->TextOf(std::string(kHud) + "TalkMount/Talk/TalkBox/Text").empty(), false);
}

TEST(UiMgrLabels, RefreshesRewriteEveryLabelFromTheState) {
    HudScene s;
    GLOBAL::fEnergy = T_BigInteger(1234567);
    GLOBAL::fMoney = T_BigInteger(999);
    GLOBAL::iJewel = 42;
    GLOBAL::iMusclePoint = T_BigInteger(123456);
    GLOBAL::TouchEnergy = T_BigInteger(15000);
    // The test writes the state directly, which does not touch the labels; these two calls bring
    // them up to date.
    UiMgr::Inst->SetMusclePoint();
    UiMgr::Inst->SetMoney();
    // 1234567 is 1.234567 million, shown with one decimal and the letter for 10^6. In the same way
    // 15000 becomes 15a, while 999 is below a thousand and gets no letter.
    EXPECT_EQ(s.h->TextOf(std::string(kHud) + "EnergyPanel/Value"), "1.2b");
    EXPECT_EQ(s.h->TextOf(std::string(kHud) + "MoneyPanel/Value"), "999");
    EXPECT_EQ(s.h->TextOf(std::string(kHud) + "JewelPanel/Value"), "42");
    EXPECT_EQ(s.h->TextOf(std::string(kHud) + "MusclePanel/Value"), "123456") << "plain digits, no unit";
    EXPECT_EQ(s.h->TextOf(std::string(kHud) + "TouchPanel/Value"), "15a");
}

// One state and the two texts it must give. Energy income is shown as it is stored, while money
// income is multiplied by 60 first: 3 gives 180. A vehicle index of -1 means none.
struct IncomeCase {
    const char* what;
    int waitEnergy, selectBG;
    int waitMoney, selectVehicle;
    const char* energyText;
    const char* moneyText;
};

TEST(UiMgrLabels, IncomeLabelsShowPerMinuteAmountsWithTheHomeAndVehicleBonus) {
    GLOBAL::ResetForTests();
    const int vehicleBuff0 = DEFINE::iVehicleBuffVar[0];
    const int homeBuff5 = DEFINE::iHomeBuffVar[5];
    // The expected texts below are worked out from these two percentages. If the tables change,
    // the test stops here instead of failing later with puzzling labels.
    ASSERT_EQ(homeBuff5, 20);
    ASSERT_EQ(vehicleBuff0, 2);
    // For home 5 with vehicle 0, energy is 6000 and 20 % of it is 1200, so 6a+1.2a; money is 1000
    // x 60 = 60000 and 2 % of that is 1200, so 60a+1.2a. A home bonus that truncates to nothing is
    // still written, as +0, but an index outside the table leaves the plus sign out altogether.
    const IncomeCase cases[] = {
        {"no home, no vehicle", 5, 0, 3, -1, "5", "180"},
        {"a home's bonus truncates", 5, 1, 1000, -1, "5+0", "60a"},
        {"home 5 adds 20 %", 6000, 5, 1000, 0, "6a+1.2a", "60a+1.2a"},
        {"vehicle bonus on the per-minute income", 0, 0, 100, 0, "0", "6a+120"},
        {"a damaged home or vehicle index shows no bonus", 700, 99, 10, 77, "700", "600"},
    };
    for (const auto& c : cases) {
        GLOBAL::WaitEnergy = T_BigInteger(c.waitEnergy);
        GLOBAL::iSelectBG = c.selectBG;
        GLOBAL::WaitMoney = T_BigInteger(c.waitMoney);
        GLOBAL::iSelectVehicle = c.selectVehicle;
        // Both texts are static functions of the global state, so no scene is needed here.
        EXPECT_EQ(UiMgr::WaitEnergyText(), c.energyText) << c.what;
        EXPECT_EQ(UiMgr::WaitMoneyText(), c.moneyText) << c.what;
    }
    GLOBAL::ResetForTests();
}

// The HUD keeps each income, energy-per-tap and muscle-level text with what it was made from (every tap
// refreshes the labels): any one of those moving, alone, reaches the labels at the next refresh. The
// steps build on each other.
TEST(UiMgrLabels, KeptLabelsFollowEachOfWhatTheyAreMadeFromAtTheNextRefresh) {
    HudScene s;
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // Each entry after the first moves one kind of input on top of what the earlier ones left, so
    // the order matters: the home's bonus, for example, shows because an energy income was set
    // before it.
    const Step steps[] = {
        {"incomes start", [] { GLOBAL::WaitEnergy = 6000, GLOBAL::WaitMoney = 1000; }},
        {"a home alone", [] { GLOBAL::iSelectBG = 5; }},
        {"a vehicle alone", [] { GLOBAL::iSelectVehicle = 0; }},
        {"the energy income alone", [] { GLOBAL::WaitEnergy = 7000; }},
        {"the money income alone", [] { GLOBAL::WaitMoney = 2000; }},
        {"the energy per tap alone", [] { GLOBAL::TouchEnergy = 15000; }},
        {"the muscle level alone", [] { GLOBAL::iMusclePoint = 12; }},
        {"the notation alone", [] { GLOBAL::iNotation = Utils::NOTATION_SCIENTIFIC; }},
        {"back to letters", [] { GLOBAL::iNotation = 0; }},
        {"back to no home and no vehicle", [] { GLOBAL::iSelectBG = 0, GLOBAL::iSelectVehicle = -1; }},
    };
    // The checks below read the texts by position, so this order has to match now[0] to now[3].
    const std::string labels[] = {"EnergyPanel/Income", "MoneyPanel/Income", "TouchPanel/Value",
                                  "MusclePanel/Value"};
    auto shown = [&] {
        std::vector<std::string> texts;
        for (const auto& l : labels) texts.push_back(s.h->TextOf(std::string(kHud) + l));
        return texts;
    };
    std::vector<std::string> before = shown();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // One call must refresh all four labels. SetMoney is left out on purpose of the check: an
        // income text that only followed the other refresh would be caught here.
        UiMgr::Inst->SetMusclePoint();
        const std::vector<std::string> now = shown();
        // The expected texts are made anew from the state at this moment, so a label still holding
        // its kept text from the previous step does not match.
        EXPECT_EQ(now[0], UiMgr::WaitEnergyText());
        EXPECT_EQ(now[1], UiMgr::WaitMoneyText());
        EXPECT_EQ(now[2], Utils::formatNumberBI(GLOBAL::TouchEnergy));
        EXPECT_EQ(now[3], UiMgr::MuscleLevelText());
        // Keeps the step honest: if a change altered no label, a stale text would equal the fresh
        // one and the checks above would prove nothing.
        EXPECT_NE(now, before) << "the step changes a label";
        before = now;
    }
    GLOBAL::ResetForTests();
}

// --- Talk bubble -------------------------------------------------------------------------------------

TEST(UiMgrTalk, TheLineIsDrawnAtStartAndEveryTenSecondsFromTheLanguagesTable) {
    int draws = 0;
    // The source counts how often a seed is asked for, which stands for how often a line is drawn,
    // and gives a different seed each time. It has to be in place before the scene is built, or
    // the line drawn at the start would go uncounted.
    Utils::SetSeedSource([&draws] { return static_cast<uint32_t>(++draws * 7919); });
    HudScene s({.locale = "German"});
    const std::string label = std::string(kHud) + "TalkMount/Talk/TalkBox/Text";
    const auto german = UiMgr::TalkLines("German", false);
    auto isGerman = [&](const std::string& text) {
        return std::find(german.begin(), german.end(), text) != german.end();
    };
    // The start may draw more than once, so the number reached is taken as the base and later
    // checks count from it.
    const int atStart = draws;
    EXPECT_GE(atStart, 1);
    EXPECT_TRUE(isGerman(s.h->TextOf(label))) << s.h->TextOf(label);

    // The two steps lie on either side of the ten-second mark: 9.9 s draws nothing, 10.1 s has
    // drawn one line. Ten more seconds reach 20.1 s and the second line, so the interval does not
    // drift.
    s.h->StepSeconds(9.9);
    EXPECT_EQ(draws, atStart) << "no new line before 10 s";
    s.h->StepSeconds(0.2);
    EXPECT_EQ(draws, atStart + 1);
    s.h->StepSeconds(10);
    EXPECT_EQ(draws, atStart + 2) << "the rhythm keeps its beat";
    EXPECT_TRUE(isGerman(s.h->TextOf(label)));

    // A bubble that is not on screen gets no line; the timer goes on.
    s.h->Find(std::string(kHud) + "TalkMount/Talk/TalkBox")->SetActive(false);
    s.h->StepSeconds(10);
    EXPECT_EQ(draws, atStart + 2);
    Utils::SetSeedSource({});
}

// Compared by their lines, not by where the tables live, so a copied table still counts as the same.
template <typename Table>
std::vector<std::string_view> Lines(const Table& table) {
    // The views borrow the table's characters and copy none, so the result is only good while that
    // text lives. Comparing two such vectors compares length, order and wording.
    return {table.begin(), table.end()};
}

TEST(UiMgrTalk, EachLanguageNameHasItsTablesAndAnyOtherNameIsEnglish) {
    const auto talk = [](const char* locale, bool fever) { return Lines(UiMgr::TalkLines(locale, fever)); };
    EXPECT_EQ(talk("Korean", false), Lines(DEFINE::TALK_TEXT));
    EXPECT_EQ(talk("Korean", true), Lines(DEFINE::TALK_TEXT_FEVER));
    EXPECT_EQ(talk("Russian", false), Lines(DEFINE::TALK_TEXT_RU));
    EXPECT_EQ(talk("Japanese", true), Lines(DEFINE::TALK_TEXT_FEVER_JP));
    EXPECT_EQ(talk("German", false), Lines(DEFINE::TALK_TEXT_DE));
    EXPECT_EQ(talk("English", false), Lines(DEFINE::TALK_TEXT_EN));
    // Any other language speaks English: the first English line, and the English shouts in fever.
    for (const char* other : {"French", "", "Arabic"}) {
        // Fatal, because the next line reads the first entry and needs the table to have one.
        ASSERT_EQ(talk(other, false).size(), 17u) << other;
        EXPECT_EQ(talk(other, false)[0], "I\u2019m kind of a big deal.") << other;
        EXPECT_EQ(talk(other, true)[1], "eeeyouch") << other;
    }
    // Shows that the languages really differ; if these two tables held the same lines, the
    // comparisons above could not tell a mixed-up name.
    EXPECT_NE(talk("Russian", false), talk("German", false));
}

// --- Achievement badge -------------------------------------------------------------------------------

TEST(UiMgrBadge, LightsWithinASecondOfAnAchievementBecomingClaimableAndGoesOutAfterTheClaim) {
    HudScene s;
    const std::string badge = std::string(kHud) + "Buttons/BtnAchieve/AchiveUp";
    // A little over a second, so that the once-a-second check has run at least once. Each later
    // step of one second then contains another check.
    s.h->StepSeconds(1.1);
    EXPECT_FALSE(s.h->IsActive(badge)) << "nothing reached in a new game";

    const size_t i = 7;
    GLOBAL::AchiveLv[i] = 2;
    // The level is the index of the next tier to claim: at level 2 the amount is measured against
    // entry 2 of the row. One below it keeps the badge dark, and exactly reaching it is enough.
    GLOBAL::AchiveData[i] = DEFINE::ACHIVEMENT_AMOUNT[i][2] - T_BigInteger(1);
    s.h->StepSeconds(1);
    EXPECT_FALSE(s.h->IsActive(badge)) << "one short of the next threshold";
    GLOBAL::AchiveData[i] = DEFINE::ACHIVEMENT_AMOUNT[i][2];
    s.h->StepSeconds(1);
    EXPECT_TRUE(s.h->IsActive(badge));
    EXPECT_TRUE(UiMgr::Inst->bAchivement);

    // The amount stays as it was; only the level moves on. It is now measured against entry 3,
    // which it has not reached, so the badge goes out.
    GLOBAL::AchiveLv[i] = 3;  // claimed; the next threshold is higher
    s.h->StepSeconds(1);
    EXPECT_FALSE(s.h->IsActive(badge));
}

TEST(UiMgrBadge, CompletedOrDamagedLevelsNeverLightIt) {
    GLOBAL::ResetForTests();
    // Every amount is put a thousand times above its last threshold, so only the level can keep
    // the answer at false.
    for (size_t i = 0; i < DEFINE::kAchievementCount; ++i) {
        // The tiers are entries 0 to 4, so level 5 points one past the last and must be turned
        // away before it is used as an index.
        GLOBAL::AchiveLv[i] = 5;
        GLOBAL::AchiveData[i] = DEFINE::ACHIVEMENT_AMOUNT[i][4] * T_BigInteger(1000);
    }
    EXPECT_FALSE(UiMgr::HasClaimableAchievement()) << "level 5 has every tier claimed";
    GLOBAL::AchiveLv[3] = -1;
    EXPECT_FALSE(UiMgr::HasClaimableAchievement()) << "a negative level has no tier";
    // With the other achievements still at level 5, this single one decides the result.
    GLOBAL::AchiveLv[3] = 4;
    EXPECT_TRUE(UiMgr::HasClaimableAchievement()) << "the last tier can still be claimed";
    GLOBAL::ResetForTests();
}

// --- Buttons -----------------------------------------------------------------------------------------

TEST(UiMgrButtons, EveryOtherCountedPressAsksForAnInterstitialAndShareIsNeverCounted) {
    HudScene s;
    struct Press {
        const char* button;
        DEFINE::POPUP popup;
        int countAfter;
        bool interstitialAsked;
    };
    // The presses share one scene, so each expected count rests on the rows before it. Settings
    // and the mini game bring the counter to 1 and 3 and ask for an advert, skin and photo bring
    // it to 2 and 4 and do not, and the second share press leaves it at 3.
    const Press presses[] = {
        {"BtnShare", DEFINE::POPUP::POPUP_SHARE, 0, false},
        {"BtnAchieve", DEFINE::POPUP::POPUP_ACHIVEMENT, 0, false},
        {"BtnSetup", DEFINE::POPUP::POPUP_CONFIG, 1, true},
        {"BtnSkin", DEFINE::POPUP::POPUP_SKIN, 2, false},
        {"BtnMiniGame", DEFINE::POPUP::POPUP_MINIGAME, 3, true},
        {"BtnShare", DEFINE::POPUP::POPUP_SHARE, 3, false},
        {"BtnGetPicture", DEFINE::POPUP::POPUP_PHOTO, 4, false},
    };
    for (const auto& p : presses) {
        // Cleared before each press, because a flag left over from the row before would look like
        // a new request.
        GLOBAL::bShowInterstitial = false;
        // Only lines logged after this point count. The share button is pressed twice, and its
        // first entry must not satisfy the second check.
        const size_t logBefore = s.h->LogLines().size();
        ASSERT_TRUE(s.h->Press(std::string(kHud) + "Buttons/" + p.button)) << p.button;
        EXPECT_EQ(GLOBAL::InterstitialCnt, p.countAfter) << p.button;
        EXPECT_EQ(GLOBAL::bShowInterstitial, p.interstitialAsked) << p.button;
        // The test scene's popup folder is empty: the popup manager names what it was asked for.
        const std::string name(DEFINE::POPUP_NAME[static_cast<size_t>(p.popup)]);
        bool asked = false;
        for (size_t k = logBefore; k < s.h->LogLines().size(); ++k)
            asked = asked || s.h->LogLines()[k].text.find(name) != std::string::npos;
        EXPECT_TRUE(asked) << p.button << " opens " << name;
    }
}

// --- Fever -------------------------------------------------------------------------------------------

TEST(UiMgrFever, HundredFiftyTapsStartFeverAndItDrainsInExactly250StepsOfATenthOfASecond) {
    HudScene s;
    UiMgr& ui = *UiMgr::Inst;
    engine::Node* filling = ui.imgFever.at(0);
    engine::Node* draining = ui.imgFever.at(1);
    // Fatal, since the fill amounts are read through these pointers below. The first image is the
    // gauge that fills with taps, the second the one that empties during fever.
    ASSERT_TRUE(filling && draining && filling->fill && draining->fill);

    for (int i = 0; i < 149; ++i) ui.AddFever();
    EXPECT_FALSE(GLOBAL::bFever);
    EXPECT_FLOAT_EQ(filling->fill->amount, 149.0f / 150.0f);
    // Taken just before the tap that starts fever, so that the sounds of the scene's start can be
    // cut off later.
    const size_t clipsBefore = s.h->PlayedClips().size();

    ui.AddFever();
    EXPECT_TRUE(GLOBAL::bFever);
    // The full gauge is 50 and each step takes 0.2, which gives the 250 steps: 50 / 0.2.
    EXPECT_FLOAT_EQ(GLOBAL::fFeverGauge, 50.0f);
    EXPECT_FALSE(filling->activeSelf());
    EXPECT_TRUE(draining->activeInHierarchy());
    EXPECT_FLOAT_EQ(draining->fill->amount, 1.0f);
    EXPECT_TRUE(ui.gFeverEff->activeSelf());
    EXPECT_TRUE(ui.gFeverMuli->activeInHierarchy());
    // Index 1 is the fever bubble and index 0 the normal one; box and text share that index.
    EXPECT_EQ(ui.iTalkIdx, 1);
    EXPECT_TRUE(ui.gTalkBox[1]->activeInHierarchy());
    EXPECT_FALSE(ui.gTalkBox[0]->activeSelf());
    const auto feverLines = UiMgr::TalkLines(GLOBAL::sLocale, true);
    EXPECT_NE(std::find(feverLines.begin(), feverLines.end(), ui.tTalk[1]->text->value), feverLines.end());

    for (int i = 0; i < 30; ++i) ui.AddFever();  // taps during fever neither extend nor refill it
    EXPECT_FLOAT_EQ(GLOBAL::fFeverGauge, 50.0f);

    // The odd 0.05 s puts the clock midway between step 124 at 12.4 s and step 125 at 12.5 s, so
    // small rounding of frame times cannot change the count. The fill is then (50 - 24.8) / 50 =
    // 0.504.
    s.h->StepSeconds(12.45);  // 124 steps
    EXPECT_TRUE(GLOBAL::bFever);
    EXPECT_NEAR(draining->fill->amount, (50.0f - 124 * 0.2f) / 50.0f, 1e-4);
    // The clock stands at 24.95 s, after 249 steps, with 0.2 left in the gauge. The next tenth
    // passes 25 s and takes the last of it.
    s.h->StepSeconds(12.5);  // 249 steps
    EXPECT_TRUE(GLOBAL::bFever) << "still one step to go";
    s.h->StepSeconds(0.1);  // the 250th
    EXPECT_FALSE(GLOBAL::bFever);
    EXPECT_FLOAT_EQ(GLOBAL::fFeverGauge, 0.0f);
    EXPECT_TRUE(filling->activeSelf());
    EXPECT_FLOAT_EQ(filling->fill->amount, 0.0f);
    EXPECT_FALSE(draining->activeSelf());
    EXPECT_FALSE(ui.gFeverEff->activeSelf());
    EXPECT_FALSE(ui.gFeverMuli->activeSelf());
    EXPECT_EQ(ui.iTalkIdx, 0);
    EXPECT_TRUE(ui.gTalkBox[0]->activeInHierarchy());
    // The normal music follows the end of fever by 0.1 s, so the list of clips is read only after
    // that has passed.
    s.h->StepSeconds(0.2);

    std::vector<std::string> clips = s.h->PlayedClips();
    clips.erase(clips.begin(), clips.begin() + static_cast<std::ptrdiff_t>(clipsBefore));
    const std::vector<std::string> expected = {"Fever_On", "Harnok_BGM_Fever", "Fever_Off",
                                               "Harnok_BGM_Normal"};
    // Comparing the whole list checks order and number at once: fever music restarted at a later
    // step would add an entry and fail.
    EXPECT_EQ(clips, expected) << "fever music once from the first step, then the normal music after 0.1 s";

    ui.AddFever();  // a new round starts from an empty gauge
    // Also shows that the 30 taps made during fever were not saved up, which would give 31/150
    // here.
    EXPECT_FLOAT_EQ(filling->fill->amount, 1.0f / 150.0f);
}

TEST(UiMgrFever, MoveUpAndDownTweenBubbleGaugeAndTheVisibleFeverEffect) {
    HudScene s;
    UiMgr& ui = *UiMgr::Inst;
    UiMgr::Inst->MoveUp();
    s.h->StepSeconds(0.1);
    EXPECT_GT(ui.gTalk->localPosition.y, 0.0f);
    // A third of the way through the 0.3 s allowed for the move, the bubble must be strictly
    // between its two heights. A jump would already stand at 166.
    EXPECT_LT(ui.gTalk->localPosition.y, 166.0f) << "a tween, not a jump";
    s.h->StepSeconds(0.2);
    EXPECT_FLOAT_EQ(ui.gTalk->localPosition.y, 166.0f);
    // The gauge starts at 470 and rises by the same 166 as the bubble, so the two keep their
    // distance.
    EXPECT_FLOAT_EQ(ui.gFever->localPosition.y, 636.0f);
    EXPECT_FLOAT_EQ(ui.gFeverEff->localPosition.y, 0.8f) << "the hidden effect stays where it is";

    // Starts fever, which makes the effect visible. The moves that follow take 0.6 s in all, far
    // less than the 25 s fever lasts, so it is still visible at the last check.
    for (int i = 0; i < 150; ++i) ui.AddFever();
    UiMgr::Inst->MoveDown();
    s.h->StepSeconds(0.3);
    EXPECT_FLOAT_EQ(ui.gTalk->localPosition.y, 0.0f);
    EXPECT_FLOAT_EQ(ui.gFever->localPosition.y, 470.0f);
    UiMgr::Inst->MoveUp();
    s.h->StepSeconds(0.3);
    // Now that it is visible, the effect moves along, from 0.8 to 2.45. Its distance of 1.65
    // differs from the bubble's 166, so the two cannot share one offset.
    EXPECT_FLOAT_EQ(ui.gFeverEff->localPosition.y, 2.45f);
}

}  // namespace
