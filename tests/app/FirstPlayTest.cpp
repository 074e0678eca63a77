// The first twenty minutes of the game and the return the next day, played by harnok-sim's scripted
// player: every press goes through the input system where the button is drawn, so a dead, covered or
// unreachable button, a popup without a way out or an input gate left shut fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/state/GLOBAL.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/harness/SceneHarness.h"
#include "engine/scene/Node.h"
#include "game/ui/utils/Utils.h"
#include "harnok-sim/ScriptedPlayer.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using harnok::ScriptedPlayer;
using Quellin::Global::GLOBAL;
using POPUP = ScriptedPlayer::POPUP;
using SLIDE = ScriptedPlayer::SLIDE;

const core::DateTime kEvening = core::DateTime::FromCivil(2024, 3, 15, 19, 0, 0);

// A training tap still counts: nothing is left over the scene and no gate is shut.
void ExpectTrainingWorks(ScriptedPlayer& p, const std::string& after) {
    EXPECT_FALSE(GLOBAL::bPopupShow) << after;
    EXPECT_TRUE(GLOBAL::bTouch) << after;
    const T_BigInteger before = GLOBAL::fEnergy;
    p.Train(1, 0.1);
    EXPECT_GT(GLOBAL::fEnergy, before) << "a tap after " << after << " trains";
}

class FirstPlay : public testing::Test {
protected:
    FirstPlay() { keep = root / "save"; }
    // A new player through the intro into the game scene.
    static void Start(ScriptedPlayer& p) {
        ASSERT_TRUE(p.StepUntilScene("IntroScene", 1));
        ASSERT_TRUE(p.StepUntilScene("GameScene", 8)) << "the intro leads into the game";
    }
    // Warnings and errors logged so far: the game's content faults and the script's "cannot reach".
    static std::string Complaints(ScriptedPlayer& p) {
        std::string out;
        for (const core::LogLine& l : p.harness().LogLines())
            if (l.level >= core::LogLevel::Warn) out += l.text + "\n";
        return out;
    }

    testsupport::TempDir tmp{"firstplay"};
    fs::path root = tmp.path(), keep;
};

TEST_F(FirstPlay, TwentyMinutesOfPlayTakeJobsBuyAHomeAndLeaveEveryPanelAndPopupUsable) {
    ScriptedPlayer p({.start = kEvening});
    Start(p);
    ASSERT_TRUE(p.FollowTutorial()) << "the tutorial leads a new player to the shop";
    p.Play(20 * 60);
    EXPECT_EQ(Complaints(p), "") << "every panel opened, every lit button could be reached, no content fault";
    EXPECT_GE(GLOBAL::MyJob, 2) << "three jobs taken in turn";
    EXPECT_GE(GLOBAL::iSelectBG, 1) << "a home bought and in use";
    EXPECT_GE(GLOBAL::iMusclePoint, T_BigInteger(100));
    EXPECT_GT(GLOBAL::MentalStat.iLevel, 10);
    ASSERT_TRUE(p.CloseAllPopups());

    for (SLIDE s :
         {SLIDE::SLIDE_MENTAL, SLIDE::SLIDE_MUSCLE, SLIDE::SLIDE_JOB, SLIDE::SLIDE_HOME, SLIDE::SLIDE_SHOP}) {
        SCOPED_TRACE("panel " + std::to_string(static_cast<int>(s)));
        ASSERT_TRUE(p.OpenPanel(s));
        EXPECT_TRUE(p.ClosePanel());
    }
    ExpectTrainingWorks(p, "the panels");

    struct HudButton {
        const char* button;
        POPUP popup;
    };
    const HudButton kHud[] = {{"BtnSetup", POPUP::POPUP_CONFIG}, {"BtnAchieve", POPUP::POPUP_ACHIVEMENT},
                              {"BtnShare", POPUP::POPUP_SHARE},  {"BtnGetPicture", POPUP::POPUP_PHOTO},
                              {"BtnSkin", POPUP::POPUP_SKIN},    {"BtnMiniGame", POPUP::POPUP_MINIGAME}};
    for (const HudButton& b : kHud) {
        SCOPED_TRACE(b.button);
        ASSERT_TRUE(p.TapButton(p.FindButton(b.button)));
        ASSERT_TRUE(p.WaitForPopup(b.popup));
        EXPECT_TRUE(p.CloseAllPopups());
        ExpectTrainingWorks(p, b.button);
    }

    // The back key asks before leaving, and "No" goes back to the game.
    p.Back();
    ASSERT_TRUE(p.WaitForPopup(POPUP::POPUP_QUIT));
    ASSERT_TRUE(p.PressInPopup("BtnNo"));
    p.Wait(0.3);
    EXPECT_EQ(p.ShownPopup(), POPUP::NONE);
    EXPECT_EQ(p.Scene(), "GameScene");
    ExpectTrainingWorks(p, "the quit popup");
    // The back key also closes the settings popup it finds open.
    ASSERT_TRUE(p.TapButton(p.FindButton("BtnSetup")));
    ASSERT_TRUE(p.WaitForPopup(POPUP::POPUP_CONFIG));
    p.Back();
    p.Wait(0.3);
    EXPECT_EQ(p.ShownPopup(), POPUP::NONE);
    ExpectTrainingWorks(p, "the settings popup closed by the back key");
    EXPECT_EQ(Complaints(p), "");
}

// The scripted player plays the four mini-games as soon as their rests allow: once at the start and
// again after the hour's rest, each collected and resting, with nothing logged as a fault.
TEST_F(FirstPlay, EveryMiniGameIsPlayedOnceItsRestAllows) {
    ScriptedPlayer p({.start = kEvening});
    Start(p);
    // Games played, from the journal's "mini-games: N played" lines.
    auto played = [&p] {
        int n = 0;
        for (const std::string& line : p.Journal())
            if (const size_t at = line.find("mini-games: "); at != std::string::npos)
                n += std::stoi(line.substr(at + 12));
        return n;
    };
    p.Play(10 * 60);
    EXPECT_EQ(played(), 4);
    for (size_t i = 0; i < GLOBAL::bPlayMini.size(); ++i) EXPECT_FALSE(GLOBAL::bPlayMini[i]) << "game " << i;
    p.Play(55 * 60);
    EXPECT_EQ(played(), 8);
    EXPECT_EQ(p.Scene(), "GameScene");
    EXPECT_EQ(Complaints(p), "");
}

// The returning player: the first evening turns music and sound off; the next morning (14 hours away,
// a new calendar day) opens the offline reward, whose advert doubles it, then the daily calendar.
TEST_F(FirstPlay, ReturningNextMorningDoublesTheCappedOfflineRewardThenClaimsTheCalendarWithSwitchesKept) {
    {
        ScriptedPlayer p({.start = kEvening});
        Start(p);
        ASSERT_TRUE(p.FollowTutorial());  // no popup opens while a tutorial page waits
        p.Play(3 * 60);
        // The drone's flight may pass over the button for a moment.
        bool pressed = false;
        for (int i = 0; i < 50 && !(pressed = p.TapButton(p.FindButton("BtnSetup"))); ++i) p.Wait(0.1);
        ASSERT_TRUE(pressed);
        ASSERT_TRUE(p.WaitForPopup(POPUP::POPUP_CONFIG));
        ASSERT_TRUE(p.PressInPopup("BtnBgm"));
        ASSERT_TRUE(p.PressInPopup("BtnSfx"));
        EXPECT_FALSE(GLOBAL::bBGM);
        EXPECT_FALSE(GLOBAL::bSFX);
        EXPECT_FALSE(p.harness().audio().IsMusicPlaying()) << "music off stops it at once";
        engine::Node* bgm = p.FindButton("BtnBgm");
        ASSERT_NE(bgm, nullptr);
        EXPECT_TRUE(bgm->Find("BgmOff")->activeSelf()) << "the switch shows off";
        EXPECT_FALSE(bgm->Find("BgmOn")->activeSelf());
        ASSERT_TRUE(p.CloseAllPopups());
        ASSERT_TRUE(p.Leave(keep));
    }
    ScriptedPlayer p({.start = kEvening.AddHours(14), .restoreFrom = keep});
    ASSERT_TRUE(p.StepUntilScene("GameScene", 5)) << "a returning player skips the intro";
    EXPECT_FALSE(GLOBAL::bBGM);
    EXPECT_FALSE(GLOBAL::bSFX);
    EXPECT_FALSE(p.harness().audio().IsMusicPlaying()) << "music stays off after a restart";

    ASSERT_TRUE(p.WaitForPopup(POPUP::POPUP_REWARD)) << "the offline reward comes first";
    ASSERT_GT(GLOBAL::WaitEnergy, T_BigInteger(0));
    const T_BigInteger energyReward = GLOBAL::WaitEnergy * 360, moneyReward = GLOBAL::WaitMoney * 360 * 60;
    EXPECT_EQ(GLOBAL::biRewardEnergy, energyReward) << "14 hours away pay the six-hour cap";
    EXPECT_EQ(GLOBAL::biRewardMoney, moneyReward);
    EXPECT_EQ(p.harness().TextOf("Canvas/Popups/PopupParent/Popup_Reward/EnergyRow/tEnergy"),
              Quellin::util::Utils::formatNumberBI(energyReward));
    const T_BigInteger energy = GLOBAL::fEnergy, money = GLOBAL::fMoney;
    ASSERT_TRUE(p.PressInPopup("BtnDouble"));
    p.Wait(0.5);
    // Income ticks while the advert runs, so the balances may be a few seconds' worth higher.
    EXPECT_GE(GLOBAL::fEnergy - energy, energyReward * 2);
    EXPECT_LT(GLOBAL::fEnergy - energy, energyReward * 2 + GLOBAL::WaitEnergy);
    EXPECT_GE(GLOBAL::fMoney - money, moneyReward * 2);
    EXPECT_LT(GLOBAL::fMoney - money, moneyReward * 2 + GLOBAL::WaitMoney * 5);

    ASSERT_TRUE(p.WaitForPopup(POPUP::POPUP_DAILY)) << "a new day opens the calendar after the reward";
    const int jewels = GLOBAL::iJewel;
    ASSERT_TRUE(p.PressInPopup("BtnClaim"));
    p.Wait(0.5);
    EXPECT_EQ(GLOBAL::iJewel, jewels + 10) << "day 1 of the calendar";
    EXPECT_EQ(p.ShownPopup(), POPUP::NONE);
    ExpectTrainingWorks(p, "the greeting popups");

    p.Back();
    EXPECT_TRUE(p.WaitForPopup(POPUP::POPUP_QUIT));
}

// What a new player sees in the mental panel: the locked skills say what their first level gives.
TEST_F(FirstPlay, LockedSkillRowsShowTheirFirstLevelsValueBesideTheUnit) {
    ScriptedPlayer p({.start = kEvening});
    Start(p);
    ASSERT_TRUE(p.OpenPanel(SLIDE::SLIDE_MENTAL));
    for (int skill = 0; skill < 3; ++skill) {
        SCOPED_TRACE("skill " + std::to_string(skill));
        ASSERT_EQ(GLOBAL::skills[static_cast<size_t>(skill)].iLevel, 0);
        engine::Node* row = p.harness().engine().SceneRoot().FindDeep("Row_Skill_" + std::to_string(skill));
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->Find("Locked")->activeSelf());
        EXPECT_EQ(row->Find("Value")->text->value,
                  std::to_string(Quellin::Global::DEFINE::iSkillVal[static_cast<size_t>(skill)][0]));
    }
}

// A new player led by the tutorial: only the buttons the pages point at advance it, in their order,
// and once completed and saved it never comes back.
TEST_F(FirstPlay, TheTutorialLeadsThroughTheFirstPurchasesToTheShopAndNeverReturns) {
    {
        ScriptedPlayer p({.start = kEvening});
        Start(p);
        ASSERT_TRUE(p.FollowTutorial());
        std::vector<std::string> pressed;
        for (const std::string& line : p.Journal())
            if (auto at = line.find("tutorial: pressed "); at != std::string::npos)
                pressed.push_back(line.substr(at + 18));
        const std::vector<std::string> expected{"BtnMental", "BtnAble", "Meditation", "BtnMuscle", "BtnAble",
                                                "BtnJob",    "BtnTake", "BtnHome",    "BtnBuy",    "BtnShop"};
        EXPECT_EQ(pressed, expected);
        EXPECT_EQ(GLOBAL::tutoIdx, 12);
        EXPECT_TRUE(GLOBAL::skills[0].bActive) << "the meditation press used the skill";
        EXPECT_EQ(Complaints(p), "");
        ASSERT_TRUE(p.Leave(keep));
    }
    ScriptedPlayer p({.start = kEvening.AddHours(1), .restoreFrom = keep});
    ASSERT_TRUE(p.StepUntilScene("GameScene", 5));
    EXPECT_TRUE(GLOBAL::bTutoCompleted) << "the completion was saved";
    p.CloseAllPopups();
    p.Play(60);
    EXPECT_FALSE(GLOBAL::bTuto);
    EXPECT_EQ(p.TutorialTarget(), nullptr);
}

TEST_F(FirstPlay, ReturningTheSameEveningOffersTheRewardButNoCalendar) {
    {
        ScriptedPlayer p({.start = kEvening});
        Start(p);
        // Left in the middle of the tutorial: its next cue must not push the greeting popups away.
        EXPECT_FALSE(p.FollowTutorial(3 * 60));
        ASSERT_GT(GLOBAL::tutoIdx, 2);
        ASSERT_TRUE(p.Leave(keep));
    }
    ScriptedPlayer p({.start = kEvening.AddHours(2), .restoreFrom = keep});
    ASSERT_TRUE(p.StepUntilScene("GameScene", 5));
    ASSERT_TRUE(p.WaitForPopup(POPUP::POPUP_REWARD));
    ASSERT_TRUE(p.PressInPopup("BtnCollect"));
    p.Wait(1);
    EXPECT_EQ(p.ShownPopup(), POPUP::NONE) << "the calendar is offered once a day";
    ExpectTrainingWorks(p, "the reward");
}

}  // namespace
