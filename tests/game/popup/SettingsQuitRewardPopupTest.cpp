// The settings, quit and offline-reward popups in a game-like scene: the two switches (heard, shown and
// kept across a restart), the store links, saving when the quit popup opens, and the offline reward
// paid once, plain or doubled through the rewarded advert.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/SaveKeys.h"
#include "engine/tween/TweenSystem.h"
#include "game/popup/PopupLogin.h"
#include "game/popup/PopupSceneFixture.h"
#include "game/popup/StoreLinks.h"
#include "game/popup/SystemBrowser.h"

namespace popup_test {
namespace {

namespace K = Quellin::Manager::SaveKeys;
using Prj::Popup::SystemBrowser;
using Quellin::Manager::SoundMgr;

// Fixture for the settings tests. It swaps the opener that SystemBrowser uses, so pressing a store
// link leaves its address in the opened list and starts no browser.
class SettingsPopup : public PopupScene {
protected:
    SettingsPopup() {
        SystemBrowser::SetOpener([this](std::string_view url) {
            opened.emplace_back(url);
            return true;
        });
    }
    // The opener captures this fixture but is set through a static call, so it would outlast the
    // test. Setting an empty one keeps later calls from reaching a destroyed object.
    ~SettingsPopup() override { SystemBrowser::SetOpener({}); }
    // Reads a switch from its two pictures, whose names are the path plus On and Off:
    // "MusicRow/BtnBgm/Bgm" checks BgmOn and BgmOff. Exactly one should be active; "both" and
    // "none" exist so that a failed check tells which way the pair went wrong.
    std::string Look(const std::string& path) const {
        const std::string base = Path(POPUP::POPUP_CONFIG) + "/" + path;
        return h->IsActive(base + "On") ? (h->IsActive(base + "Off") ? "both" : "on")
                                        : (h->IsActive(base + "Off") ? "off" : "none");
    }
    std::vector<std::string> opened;
};

TEST_F(SettingsPopup, MusicOffAtLaunchThenOnStartsTheGameMusicAudiblyAndTheChoiceIsKept) {
    GLOBAL::bBGM = false;
    SoundMgr::Inst->Init();  // the stored switch applied at start: volume 0
    // The game music is asked for while the switch is off. The request must not be lost, because
    // the press below has to start this same clip.
    SoundMgr::Inst->PlayBGM(SOUND::BGM_GAME, false);
    EXPECT_FALSE(h->audio().IsMusicPlaying());

    Open(POPUP::POPUP_CONFIG);
    EXPECT_EQ(Look("MusicRow/BtnBgm/Bgm"), "off");
    ASSERT_TRUE(Press(POPUP::POPUP_CONFIG, "MusicRow/BtnBgm"));
    EXPECT_EQ(Look("MusicRow/BtnBgm/Bgm"), "on");
    EXPECT_EQ(h->audio().MusicClip(), SOUND::BGM_GAME);
    // The volume is checked as well as the clip, since music restarted at the volume 0 set by Init
    // would count as playing yet stay unheard.
    EXPECT_FLOAT_EQ(h->audio().MusicVolume(), 1.0f);
    EXPECT_TRUE(data->Store().LoadBool(K::BGM));

    ASSERT_TRUE(Press(POPUP::POPUP_CONFIG, "MusicRow/BtnBgm"));
    EXPECT_FALSE(h->audio().IsMusicPlaying()) << "switching off stops the music at once";
    EXPECT_EQ(Look("MusicRow/BtnBgm/Bgm"), "off");

    // Memory now holds the opposite of what was stored, so the false read after Restart can only
    // come from the save file.
    GLOBAL::bBGM = true;
    Restart();
    EXPECT_FALSE(GLOBAL::bBGM);
}

TEST_F(SettingsPopup, TheMusicSwitchShowsThePlayersChoiceOnceAnAdvertHasGivenTheMusicBack) {
    // The settings press asks for an interstitial: the ads manager silences the music while the
    // dialog opens under the advert, and switches it back when the advert ends.
    SoundMgr::Inst->SetBGM_ON(false);
    Open(POPUP::POPUP_CONFIG);
    EXPECT_EQ(Look("MusicRow/BtnBgm/Bgm"), "off");
    SoundMgr::Inst->SetBGM_ON(true);
    // The popup stays open while the switch changes behind it. One frame must be enough for its
    // picture to follow, without another press or reopening.
    h->StepFrames(1);
    EXPECT_EQ(Look("MusicRow/BtnBgm/Bgm"), "on");
    ASSERT_TRUE(Press(POPUP::POPUP_CONFIG, "MusicRow/BtnBgm"));
    EXPECT_FALSE(GLOBAL::bBGM) << "one press switches the music off";
    EXPECT_EQ(Look("MusicRow/BtnBgm/Bgm"), "off");
}

TEST_F(SettingsPopup, SoundSwitchClicksOnlyWhenSwitchedOnAndLaterEffectsFollowIt) {
    Open(POPUP::POPUP_CONFIG);
    // Forgets whatever opening the popup played, so the effects listed below come from the presses
    // alone.
    h->audio().ClearRecords();
    ASSERT_TRUE(Press(POPUP::POPUP_CONFIG, "SoundRow/BtnSfx"));  // off: silent
    EXPECT_THAT(Effects(), testing::IsEmpty());
    EXPECT_EQ(Look("SoundRow/BtnSfx/Sfx"), "off");
    EXPECT_FALSE(data->Store().LoadBool(K::EFF));
    // An effect requested straight from the sound manager must be silent too, which shows that the
    // switch covers more than the popup's own click.
    SoundMgr::Inst->PlaySFX(SOUND::SFX_COIN);
    EXPECT_THAT(Effects(), testing::IsEmpty());

    ASSERT_TRUE(Press(POPUP::POPUP_CONFIG, "SoundRow/BtnSfx"));  // on: the click is heard at full volume
    // Exactly one effect is expected: the click itself. The coin effect refused while the switch
    // was off must not turn up late.
    EXPECT_THAT(Effects(), testing::ElementsAre(SOUND::SFX_BTN0));
    EXPECT_FLOAT_EQ(h->audio().Played().back().volume, 1.0f);
    EXPECT_EQ(Look("SoundRow/BtnSfx/Sfx"), "on");
    EXPECT_TRUE(data->Store().LoadBool(K::EFF));
}

TEST_F(SettingsPopup, NumberNotationGoesRoundTheThreeAndIsKeptAcrossARestart) {
    // Each notation writes this number differently: the letter c stands for 10^9, giving 12.3c;
    // scientific gives 1.23e10; engineering keeps the exponent a multiple of three, giving 12.3e9.
    GLOBAL::fEnergy = T_BigInteger(12345678901LL);
    Open(POPUP::POPUP_CONFIG);
    const std::string row = Path(POPUP::POPUP_CONFIG) + "/NotationRow/";
    EXPECT_EQ(h->TextOf(row + "BtnNotation/Label"), "12.3c");
    EXPECT_EQ(h->TextOf(row + "Name"), "letters");
    // The expected state after each press, in order. The row starts at letters (0), so three
    // presses store 1, 2 and then 0 again.
    const struct {
        const char* sample;
        const char* name;
        int stored;
    } kRound[] = {{"1.23e10", "scientific", 1}, {"12.3e9", "engineering", 2}, {"12.3c", "letters", 0}};
    for (const auto& step : kRound) {
        ASSERT_TRUE(Press(POPUP::POPUP_CONFIG, "NotationRow/BtnNotation"));
        EXPECT_EQ(h->TextOf(row + "BtnNotation/Label"), step.sample);
        EXPECT_EQ(h->TextOf(row + "Name"), step.name);
        EXPECT_EQ(data->Store().LoadInt(K::NOTATION), step.stored);
    }
    // A fourth press moves on to 1, because a stored 0 could not be told apart from the 0 put in
    // memory on the next line.
    ASSERT_TRUE(Press(POPUP::POPUP_CONFIG, "NotationRow/BtnNotation"));
    GLOBAL::iNotation = 0;
    Restart();
    EXPECT_EQ(GLOBAL::iNotation, 1);
}

TEST_F(SettingsPopup, ReducedMotionStopsThePopupPunchAndIsKeptAcrossARestart) {
    // The largest scale a popup reaches while it opens.
    auto peakWhileOpening = [this](POPUP id) {
        // Uses ShowPopup and not Open, which would step past the whole opening animation before
        // the first sample. Stepping one frame at a time then catches a peak that is gone again by
        // the end.
        popups().ShowPopup(id);
        float peak = 0;
        for (int i = 0; i < 60; ++i) {
            h->StepFrames(1);
            if (auto* n = h->Find(Path(id))) peak = std::max(peak, n->localScale.x);
        }
        return peak;
    };
    EXPECT_GT(peakWhileOpening(POPUP::POPUP_CONFIG), 1.01f) << "the written opening punches past full size";
    EXPECT_EQ(Look("MotionRow/BtnMotion/Motion"), "off");
    ASSERT_TRUE(Press(POPUP::POPUP_CONFIG, "MotionRow/BtnMotion"));
    EXPECT_EQ(Look("MotionRow/BtnMotion/Motion"), "on");
    EXPECT_TRUE(h->engine().tweens().IsReducedMotion());
    EXPECT_TRUE(data->Store().LoadBool(K::REDUCED_MOTION));
    ASSERT_TRUE(Press(POPUP::POPUP_CONFIG, "BtnClose"));
    // Lets the closed popup go completely, so that the second measurement finds the newly made one
    // under the same path.
    h->StepSeconds(1);
    // Reduced motion may still grow the popup to full size but not beyond it; the small margin
    // only absorbs float rounding.
    EXPECT_LE(peakWhileOpening(POPUP::POPUP_CONFIG), 1.0f + 1e-4f);

    GLOBAL::bReducedMotion = false;
    Restart();
    EXPECT_TRUE(GLOBAL::bReducedMotion);
}

TEST_F(SettingsPopup, StatisticsCardShowsTheFiguresOfNowAndTheyAreKeptWithTheSave) {
    // This is 11159 seconds. The card shows whole minutes, so the last 59 seconds are dropped, and
    // the 5 is padded to "05".
    GLOBAL::iStatPlaySeconds = 3 * 3600 + 5 * 60 + 59;
    GLOBAL::AchiveData[Idx(DEFINE::ACHIVEMENT::TAPCNT)] = 1234;
    GLOBAL::iStatFevers = 7;
    GLOBAL::iStatPurchases = 42;
    GLOBAL::fStatTopEnergy = T_BigInteger(1500000);
    GLOBAL::fStatTopMoney = T_BigInteger(999);
    GLOBAL::iStatMinigames = 3;
    GLOBAL::iStatMatches = 2;
    // Claimed achievements are the sum of the levels, not the number of achievements with a level:
    // 2 + 1 gives the 3 on the card.
    GLOBAL::AchiveLv[0] = 2;
    GLOBAL::AchiveLv[5] = 1;
    Open(POPUP::POPUP_CONFIG);
    const std::string card = Path(POPUP::POPUP_CONFIG) + "/StatsCard";
    EXPECT_FALSE(h->IsActive(card));
    ASSERT_TRUE(Press(POPUP::POPUP_CONFIG, "BtnStats"));
    ASSERT_TRUE(h->IsActive(card));
    EXPECT_EQ(h->TextOf(card + "/Text"),
              "Play time: 3 h 05 min\nTaps: 1.2a\nFevers: 7\nPurchases: 42\nHighest energy: 1.5b\n"
              "Highest money: 999\nMini-games played: 3\nPvP matches played: 2\nAchievements claimed: 3");
    ASSERT_TRUE(h->Press(card));  // a tap on the card closes it
    EXPECT_FALSE(h->IsActive(card));

    data->SaveData();
    // Clears these counters in memory, so that their values after Restart must have been loaded
    // from the save.
    GLOBAL::iStatFevers = GLOBAL::iStatPurchases = GLOBAL::iStatMatches = 0;
    GLOBAL::fStatTopEnergy = 0;
    Restart();
    EXPECT_EQ(GLOBAL::iStatPlaySeconds, 3 * 3600 + 5 * 60 + 59);
    EXPECT_EQ(GLOBAL::iStatFevers, 7);
    EXPECT_EQ(GLOBAL::iStatPurchases, 42);
    EXPECT_EQ(GLOBAL::fStatTopEnergy, T_BigInteger(1500000));
    EXPECT_EQ(GLOBAL::iStatMinigames, 3);
    EXPECT_EQ(GLOBAL::iStatMatches, 2);
}

TEST_F(SettingsPopup, StoreLinksFromTheSettingsOpenInTheBrowser) {
    Open(POPUP::POPUP_CONFIG);
    ASSERT_TRUE(Press(POPUP::POPUP_CONFIG, "BtnRate"));
    ASSERT_TRUE(Press(POPUP::POPUP_CONFIG, "BtnMoregame"));
    const auto& links = Prj::Popup::StoreLinks::Get();
    // ElementsAre checks order and count together: each press opens one link, rate first. The last
    // check, that the two links differ, is what makes a swap visible here.
    EXPECT_THAT(opened, testing::ElementsAre(links.RATE_AND, links.MORE_GAME_AND));
    EXPECT_THAT(links.RATE_AND, testing::StartsWith("https://"));
    EXPECT_NE(links.RATE_AND, links.MORE_GAME_AND);
}

TEST(SystemBrowser, OnlyPlainWebAndStoreLinksAreOpenable) {
    struct Case {
        const char* url;
        bool ok;
    };
    // Web and market addresses pass. Other schemes, an empty string and a leading dash are
    // refused, and so is a space or line break further in, which means that a good beginning is
    // not enough.
    for (const Case& c :
         {Case{"https://play.google.com/store/apps/details?id=a.b", true}, Case{"http://example.org/x", true},
          Case{"market://details?id=a.b", true}, Case{"file:///etc/passwd", false}, Case{"--help", false},
          Case{"", false}, Case{"https://a.b/ c", false}, Case{"https://a.b/\nrm", false},
          Case{"javascript:alert(1)", false}})
        EXPECT_EQ(SystemBrowser::IsOpenableUrl(c.url), c.ok) << c.url;
    std::vector<std::string> opened;
    SystemBrowser::SetOpener([&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    // The text contains a valid address but does not begin with one. Open must return false and
    // must not call the opener at all.
    EXPECT_FALSE(SystemBrowser::Open("-x https://a.b"));
    EXPECT_TRUE(opened.empty());
    // The opener holds a reference to the local list, so it has to be removed before the test
    // returns.
    SystemBrowser::SetOpener({});
}

using QuitPopup = PopupScene;

TEST_F(QuitPopup, OpeningSavesTheGameEvenWhenThePlayerStays) {
    GLOBAL::fEnergy = T_BigInteger(123456);
    // Nothing is saved yet, so the key found after Open was written by the popup opening, before
    // any button was pressed.
    EXPECT_FALSE(data->Store().Exists(K::GAMESAVEDATA));
    Open(POPUP::POPUP_QUIT);
    EXPECT_TRUE(data->Store().Exists(K::GAMESAVEDATA));
    EXPECT_EQ(data->Store().LoadBigInteger(K::fEnergy), T_BigInteger(123456));
    ASSERT_TRUE(Press(POPUP::POPUP_QUIT, "BtnNo"));
    h->StepFrames(1);
    EXPECT_FALSE(IsShown(POPUP::POPUP_QUIT));
    EXPECT_FALSE(h->engine().IsQuitRequested());
    EXPECT_THAT(Effects(), testing::Contains(SOUND::SFX_BTN0));
}

TEST_F(QuitPopup, YesEndsTheAppOnlyOnceTheGateIsOpen) {
    popups().ShowPopup(POPUP::POPUP_QUIT);
    // Closes the gate by hand, as an opener's button would. The press below still reaches the
    // button and returns true, but its handler must ignore it.
    GLOBAL::bTouch = false;
    ASSERT_TRUE(Press(POPUP::POPUP_QUIT, "BtnOk"));
    EXPECT_FALSE(h->engine().IsQuitRequested());
    // Longer than the 0.2 s opening animation, whose end sets bTouch again.
    h->StepSeconds(0.25);
    ASSERT_TRUE(Press(POPUP::POPUP_QUIT, "BtnOk"));
    EXPECT_TRUE(h->engine().IsQuitRequested());
}

// Fixture that opens the offline reward over a known balance. The balance is not zero, so a
// payment that replaced it instead of adding to it would show.
class RewardPopup : public PopupScene {
protected:
    RewardPopup() {
        GLOBAL::fEnergy = T_BigInteger(1000);
        GLOBAL::fMoney = T_BigInteger(50);
        GLOBAL::biRewardEnergy = T_BigInteger(1234567);
        GLOBAL::biRewardMoney = T_BigInteger(4200);
        Open(POPUP::POPUP_REWARD);
    }
    // Looks the popup up afresh on every call, because closing and reopening makes a new object
    // and an old pointer would dangle. Returns null when no reward popup is there.
    Prj::Popup::PopupLogin* Login() {
        engine::Node* n = h->Find(Path(POPUP::POPUP_REWARD));
        return n ? n->GetBehaviour<Prj::Popup::PopupLogin>() : nullptr;
    }
};

TEST_F(RewardPopup, ShowsTheAmountsWithUnitLetters) {
    // 1234567 is 1.23 million, shown with one decimal and the letter b; 4200 becomes 4.2a in the
    // same way.
    EXPECT_EQ(h->TextOf(Path(POPUP::POPUP_REWARD) + "/EnergyRow/tEnergy"), "1.2b");
    EXPECT_EQ(h->TextOf(Path(POPUP::POPUP_REWARD) + "/MoneyRow/tMoney"), "4.2a");
}

TEST_F(RewardPopup, SaysHowLongThePlayerWasAwayAndWhenOnlyTheFirstSixHoursArePaid) {
    // 360 minutes is exactly the six-hour limit and is not capped. Units that are zero are left
    // out: 360 gives "6 h", and 4440 = 3 × 1440 + 120 gives "3 d 2 h". 845 = 14 × 60 + 5 is past
    // the limit.
    const struct {
        int64_t minutes;
        const char* away;
        bool capped;
    } cases[] = {{45, "You were away for 45 min", false},
                 {360, "You were away for 6 h", false},
                 {845, "You were away for 14 h 5 min", true},
                 {4440, "You were away for 3 d 2 h", true}};
    const std::string popup = Path(POPUP::POPUP_REWARD);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        ASSERT_NE(Login(), nullptr);
        // The fixture, or the previous round, left a popup open with the old time. It has to close
        // first, so that Open builds a new one from the minutes set below.
        Login()->TouchClose();
        h->StepSeconds(0.5);
        ASSERT_FALSE(IsShown(POPUP::POPUP_REWARD));
        GLOBAL::iAwayMinutes = c.minutes;
        Open(POPUP::POPUP_REWARD);
        EXPECT_EQ(h->TextOf(popup + "/Away"), c.away);
        EXPECT_TRUE(h->IsActive(popup + "/Away"));
        EXPECT_EQ(h->IsActive(popup + "/Capped"), c.capped);
        // The usual line and the capped notice replace each other; exactly one of them is visible.
        EXPECT_EQ(h->IsActive(popup + "/Line"), !c.capped);
    }
}

TEST_F(RewardPopup, CollectPaysOnceAndSaves) {
    Prj::Popup::PopupLogin* login = Login();
    ASSERT_NE(login, nullptr);
    // Called on the class directly, because Press also advances a frame and the two calls would
    // then no longer fall in the same one.
    login->TouchClose();
    login->TouchClose();  // a second press in the same frame, before the popup is gone
    EXPECT_EQ(GLOBAL::fEnergy, T_BigInteger(1000 + 1234567));
    EXPECT_EQ(GLOBAL::fMoney, T_BigInteger(50 + 4200));
    // The test never calls SaveData, so the stored amounts show that collecting saves by itself.
    EXPECT_EQ(data->Store().LoadBigInteger(K::fEnergy), GLOBAL::fEnergy);
    EXPECT_EQ(data->Store().LoadBigInteger(K::fMoney), GLOBAL::fMoney);
    h->StepFrames(1);
    EXPECT_FALSE(IsShown(POPUP::POPUP_REWARD));
}

TEST_F(RewardPopup, DoubleThroughTheRewardedAdPaysTwiceTheAmountsOnceEvenIfAnsweredTwice) {
    // Only the difference is checked below: two reports for one advert must raise the watched
    // count by one.
    const T_BigInteger watchedBefore = GLOBAL::AchiveData[static_cast<size_t>(DEFINE::ACHIVEMENT::ADCNT)];
    Prj::Popup::PopupLogin* login = Login();
    ASSERT_NE(login, nullptr);
    login->TouchDoubleReward();  // the mock-up advert answers at once
    login->GetReward();          // the advert flow reporting back a second time
    login->TouchClose();         // and a collect press in the same frame
    // 1000 + 2 × 1234567 = 2470134. A second payment from either later call would make it larger.
    EXPECT_EQ(GLOBAL::fEnergy, T_BigInteger(1000 + 2 * 1234567));
    EXPECT_EQ(GLOBAL::fMoney, T_BigInteger(50 + 2 * 4200));
    EXPECT_EQ(data->Store().LoadBigInteger(K::fEnergy), GLOBAL::fEnergy);
    EXPECT_EQ(GLOBAL::AchiveData[static_cast<size_t>(DEFINE::ACHIVEMENT::ADCNT)],
              watchedBefore + T_BigInteger(1));
    EXPECT_TRUE(h->LogContains("GetReward : True"));
    EXPECT_TRUE(h->LogContains("GetReward : False"));
    // The log carries the single amount, not the doubled one.
    EXPECT_TRUE(h->LogContains("GLOBAL.biRewardCoin : 1234567"));
    h->StepFrames(1);
    EXPECT_FALSE(IsShown(POPUP::POPUP_REWARD));
}

TEST_F(RewardPopup, DoubleButtonAsksForTheRewardedAdAndCloses) {
    ASSERT_TRUE(Press(POPUP::POPUP_REWARD, "BtnDouble"));
    EXPECT_EQ(GLOBAL::fEnergy, T_BigInteger(1000 + 2 * 1234567));
    EXPECT_FALSE(IsShown(POPUP::POPUP_REWARD));
    // Closing has to leave the gate open, or the scene behind would ignore every tap.
    EXPECT_TRUE(GLOBAL::bTouch);
}

// Every popup template builds with its class, and the stand-ins log the handler their buttons name.
class AllPopupTemplates : public PopupScene {};

TEST_F(AllPopupTemplates, EachOfTheTwentyTwoOpensWithItsPopupClass) {
    // Ids double as indexes into POPUP_NAME, so counting up to kPopupNameCount visits each popup
    // that has a template name.
    for (size_t i = 0; i < DEFINE::kPopupNameCount; ++i) {
        const auto id = static_cast<POPUP>(i);
        SCOPED_TRACE(std::string(DEFINE::POPUP_NAME[i]));
        Open(id);
        ASSERT_TRUE(IsShown(id));
        EXPECT_NE(h->Find(Path(id))->GetBehaviour<Prj::Popup::BasePopup>(), nullptr);
        // Closes without relying on any popup's own buttons. The frame after it lets the object be
        // destroyed before the next popup opens.
        popups().HidePopupNow();
        h->StepFrames(1);
    }
    // Checked once after the loop, since the log still holds the lines of every round.
    EXPECT_FALSE(h->LogContains("BasePopup not found"));
}

TEST_F(AllPopupTemplates, TheLastPopupsToComeAnswerTheirButtonsAndClose) {
    Open(POPUP::POPUP_AD);
    ASSERT_TRUE(Press(POPUP::POPUP_AD, "BtnAd"));
    EXPECT_TRUE(h->LogContains("TouchReward 2"));
    // Without this, the next ShowPopup would only put POPUP_AD on the waiting list, as one popup
    // is shown at a time.
    popups().HidePopupNow();  // the advert's answer opened the reward
    h->StepFrames(1);
    Open(POPUP::POPUP_AD);
    ASSERT_TRUE(Press(POPUP::POPUP_AD, "BtnNo"));
    h->StepFrames(1);
    EXPECT_FALSE(IsShown(POPUP::POPUP_AD));
}

}  // namespace
}  // namespace popup_test
