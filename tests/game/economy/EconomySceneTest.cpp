// Scene tests of the economy: the game scene's managers in a small scene of their own (the economy's
// nodes, a HUD manager with the labels and gauges it reads, a popup manager with stand-in popups, a
// button and a panel), a save file that outlives each run, and a fixed wall clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/bignum/Saturating.h"
#include "core/save/DataMgr.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/economy/EconomyTestPrint.h"
#include "game/economy/GameMgr.h"
#include "game/economy/Income.h"
#include "game/economy/IncomeHost.h"
#include "game/economy/LevelMgr.h"
#include "game/economy/TouchMgr.h"
#include "game/popup/BasePopup.h"
#include "game/popup/PopupMgr.h"
#include "game/ui/UiMgr.h"
#include "services/sound/SOUND.h"
#include "services/sound/SoundMgr.h"
#include "support/TempDir.h"

namespace {

using Prj::Game::GameMgr;
using Prj::Game::LevelMgr;
using Prj::Game::TouchMgr;
using Prj::Popup::PopupMgr;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;
using Quellin::Manager::DataMgr;
using POPUP = DEFINE::POPUP;

// Adds nothing of its own to BasePopup. Boot registers it under the class name that the popup
// templates there give, so each listed popup can be built without its real content.
class StandInPopup : public Prj::Popup::BasePopup {};

// Boot adds one template for each id here, and the popup manager looks under that same prefix. A
// popup that a test brings up therefore needs its id in this list.
constexpr POPUP kPopups[] = {POPUP::POPUP_REWARD,
                             POPUP::POPUP_DAILY,
                             POPUP::POPUP_DAILYBONUS_EVENT,
                             POPUP::POPUP_DAILYBONUS_EVENT2,
                             POPUP::POPUP_MINIGAME,
                             POPUP::POPUP_AD,
                             POPUP::POPUP_NEWJOB};

// The field values are names of nodes in this same scene, so renaming a node means renaming it in
// the behaviour's fields too. sPopupPath must stay equal to the prefix under which Boot adds its
// popup templates.
const char* kScene = R"({"size": [750, 1136], "children": [
  {"name": "Economy", "behaviours": [
      {"class": "GameMgr", "fields": {"gDron": "Dron"}}, {"class": "LevelMgr"},
      {"class": "TouchMgr", "fields": {"gTextParent": "TouchTexts"}}],
   "children": [
      {"name": "Dron", "size": [120, 80], "onClick": "TouchDron", "shape": {"kind": "ellipse", "fill": "#FFFFFF"}},
      {"name": "TouchTexts"}]},
  {"name": "Hud", "behaviours": [{"class": "UiMgr", "fields": {
      "tMusclePoint": "Energy", "tMoney": "Money", "tTouchEnergy": "PerTap",
      "imgFever": ["FeverFill", "FeverDrain"]}}],
   "children": [
      {"name": "Energy", "position": [-200, 520], "text": {"value": ""}},
      {"name": "Money", "position": [200, 520], "text": {"value": ""}},
      {"name": "PerTap", "position": [0, 470], "text": {"value": ""}},
      {"name": "FeverFill", "position": [0, 420], "size": [300, 20], "shape": {"fill": "#FF8800"}},
      {"name": "FeverDrain", "position": [0, 420], "size": [300, 20], "shape": {"fill": "#FF0000"}}]},
  {"name": "Button", "position": [300, -500], "size": [120, 120], "onClick": "TouchNothing",
   "shape": {"fill": "#3366FF"}},
  {"name": "Panel", "active": false, "position": [0, -350], "size": [750, 400], "raycastTarget": true,
   "shape": {"fill": "#FFFFFF"}},
  {"name": "Sound", "behaviours": [{"class": "SoundMgr"}]},
  {"name": "Popups", "behaviours": [{"class": "PopupMgr",
      "fields": {"goParent": "PopupParent", "gBlocker": "Blocker"},
      "values": {"sPopupPath": "Prefabs/Popup/EconomyTest/"}}],
   "children": [{"name": "Blocker", "template": "Prefabs/Popup/Common/PopupBlocker"}, {"name": "PopupParent"}]}
]})";

const engine::Vec2 kTrainingPoint{0, 0};  // over nothing that takes input

// One temporary directory lives as long as the fixture, while each Boot builds a fresh harness and
// store over it. A test can thus call Boot twice and see just what the save file carried over.
class EconomyScene : public testing::Test {
protected:
    EconomyScene() { std::filesystem::create_directories(dir); }
    ~EconomyScene() override {
        // Closing saves the scene's state, so it has to come before both the reset of GLOBAL and
        // the removal of the directory.
        Close();
        GLOBAL::ResetForTests();
        // With an error_code the removal reports a failure instead of throwing, which matters
        // inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // A new process: clean state, the save loaded at `start`, the scene started.
    void Boot(core::DateTime start = core::DateTime::FromCivil(2024, 3, 15, 12, 0, 0),
              int previousScene = 0) {
        // A run still open from an earlier Boot saves as it closes, and it saves from GLOBAL.
        // Resetting GLOBAL first would write the blank state over the save that the next run is to
        // load.
        Close();
        GLOBAL::ResetForTests();
        engine::HarnessOptions o;
        o.scene = "EconomyTestScene";
        o.start = start;
        // Runs against the new engine before the scene is used: the classes and templates named in
        // kScene must be known by then, and the save must be loaded before any manager reads
        // GLOBAL.
        o.setup = [this, previousScene](engine::Engine& e) {
            Prj::Game::RegisterEconomyBehaviours(e.registry());
            Prj::UI::RegisterHudBehaviours(e.registry());
            Prj::Popup::RegisterPopupMgrBehaviours(e.registry());
            Quellin::Manager::RegisterSoundBehaviours(e.registry());
            e.registry().Register<StandInPopup>("StandInPopup");
            for (POPUP id : kPopups)
                e.templates().AddTemplate(
                    "Prefabs/Popup/EconomyTest/" + std::string(DEFINE::POPUP_NAME[static_cast<size_t>(id)]),
                    R"({"template": "Prefabs/Popup/Common/PopupFrameSmall",
                        "behaviours": [{"class": "StandInPopup"}]})");
            // The harness is given the bare scene name; its template carries the "Scenes/" prefix,
            // as "Scenes/Elsewhere" does in the scene change test.
            e.templates().AddTemplate("Scenes/EconomyTestScene", kScene);
            data = std::make_unique<DataMgr>((dir / "save.db").string());
            data->LoadData(false);
            // Set after the reset and the load, so neither can overwrite it. The restart test
            // passes MINI1 here to arrive as if from a mini-game.
            GLOBAL::PreviousSceneIdx = previousScene;
        };
        h = std::make_unique<engine::SceneHarness>(o);
    }
    // Leaves the process: the scene is disabled (and saves) before the save store closes.
    void Close() {
        h.reset();
        data.reset();
    }

    // What the mental row does on its first display and on a press.
    void FirstDisplayOfRows() {
        // This scene has no panel rows, so the steps they would apply are called directly. Tests
        // that check prices or buy levels call this first.
        LevelMgr::ApplyMentalStep();
        for (int g = 0; g < static_cast<int>(DEFINE::kMuscleCount); ++g) LevelMgr::ApplyMuscleStep(g);
    }
    // The saves come last, so they write the new level and the energy left after paying. The first
    // test reads both back from the store.
    void BuyMental() {
        LevelMgr::Inst->LevelUpMental();
        LevelMgr::ApplyMentalStep();
        data->SaveMental();
        data->SaveEnergy();
    }
    // Works like BuyMental for muscle group g, but also saves WaitEnergy, the passive rate that
    // the restart test compares after loading.
    void BuyMuscle(int g) {
        LevelMgr::Inst->LevelUpMuscle(g);
        LevelMgr::ApplyMuscleStep(g);
        data->SaveMuscles();
        data->SaveEnergy();
        data->SaveWaitEnergy();
    }
    // Each tap also advances the scene by one frame of 1/60 s. Tests that need an exact time
    // subtract it, for example 20.0 / 60 after 20 taps.
    void Taps(int n) {
        for (int i = 0; i < n; ++i) h->Tap(kTrainingPoint);
    }
    // How often `clip` was asked to play since the last call.
    int Played(std::string_view clip) {
        // The harness returns the whole history, so counting starts at clipsSeen. Only ForgetClips
        // moves that mark, which lets a test count several different clips over the same stretch.
        const std::vector<std::string> all = h->PlayedClips();
        int n = 0;
        for (size_t i = clipsSeen; i < all.size(); ++i) n += all[i] == clip ? 1 : 0;
        return n;
    }
    void ForgetClips() { clipsSeen = h->PlayedClips().size(); }
    // Gives NONE as well when no popup manager exists, so a test can ask at any time.
    POPUP Shown() const { return PopupMgr::Inst ? PopupMgr::Inst->curIdx : POPUP::NONE; }

    // Must stay above dir, whose initialiser asks it for the path.
    testsupport::TempDir tmp{"economy"};
    std::filesystem::path dir = tmp.path();
    size_t clipsSeen = 0;
    // Declared before h, so that even plain member destruction would end the scene before the
    // store it saves to.
    std::unique_ptr<DataMgr> data;
    std::unique_ptr<engine::SceneHarness> h;
};

// Each tap gives 1 energy at the start, so 14 taps fall one short of the price of 15. The purchase
// takes the balance to 0 and raises the tap to 2, which the last tap confirms.
TEST_F(EconomyScene, NewGameFifteenTapsAffordTheMentalLevelAndBuyingItIsSaved) {
    Boot();
    EXPECT_EQ(Played(SOUND::BGM_GAME), 1);
    FirstDisplayOfRows();
    // Drops the clips of the start-up, so the counts below cover the taps and the purchase alone.
    ForgetClips();
    Taps(14);
    EXPECT_EQ(GLOBAL::fEnergy, 14);
    EXPECT_LT(GLOBAL::fEnergy, GLOBAL::MentalStat.fLevelUpCost);
    Taps(1);
    EXPECT_EQ(GLOBAL::fEnergy, 15);
    EXPECT_EQ(GLOBAL::MentalStat.fLevelUpCost, 15);  // affordable now: price at most the energy
    EXPECT_EQ(h->TextOf("Hud/Energy"), "15");
    EXPECT_EQ(GLOBAL::AchiveData[Idx(DEFINE::ACHIVEMENT::TAPCNT)], 15);
    EXPECT_EQ(Played(SOUND::SFX_TOUCH), 15);

    BuyMental();
    EXPECT_EQ(Played(SOUND::SFX_LEVELUP1), 1);
    EXPECT_EQ(GLOBAL::fEnergy, 0);
    EXPECT_EQ(GLOBAL::TouchEnergy, 2);
    EXPECT_EQ(h->TextOf("Hud/PerTap"), "2");
    // Read from the store rather than from GLOBAL, so these checks show what was written and not
    // merely what is in memory.
    auto& store = data->Store();
    EXPECT_EQ(store.LoadStat("MentalStat").iLevel, 2);
    EXPECT_EQ(store.LoadBigInteger("TouchEnergy"), 2);
    EXPECT_EQ(store.LoadBigInteger("fEnergy"), 0);
    EXPECT_EQ(store.LoadBigInteger("AchiveData0"), 2);
    Taps(1);
    EXPECT_EQ(GLOBAL::fEnergy, 2);
}

TEST_F(EconomyScene, TouchesOnAButtonAPanelOrUnderAPopupAreNotTrainingTaps) {
    Boot();
    FirstDisplayOfRows();
    h->Tap({300, -500});  // the button
    h->Find("Panel")->SetActive(true);
    h->Tap({0, -350});  // the open panel
    h->Find("Panel")->SetActive(false);
    EXPECT_EQ(GLOBAL::fEnergy, 0);
    PopupMgr::Inst->ShowPopup(POPUP::POPUP_AD);
    // Gives the popup time to come up. The check after it is an ASSERT because the tap on the
    // blocker would prove nothing without a popup.
    h->StepSeconds(0.5);
    ASSERT_TRUE(GLOBAL::bPopupShow);
    h->Tap(kTrainingPoint);  // lands on the blocker
    GLOBAL::bPopupShow = true;
    // Calling the handler directly skips the hit test, so bPopupShow is the one thing left to stop
    // the tap. It is set again just before, in case the tap on the blocker changed it.
    TouchMgr::Inst->OnTouchStart({});  // and even if a touch got through
    EXPECT_EQ(GLOBAL::fEnergy, 0);
    EXPECT_EQ(GLOBAL::AchiveData[Idx(DEFINE::ACHIVEMENT::TAPCNT)], 0);
    EXPECT_EQ(GLOBAL::fFeverGauge, 0.0f);
}

// With 7 energy per tap the fever amount is 7 * 13 / 10 = 9.1, truncated to 9. The total is
// therefore 1050 after 150 taps and 1068 after two more in fever.
TEST_F(EconomyScene, HundredFiftiethTapStartsFeverWhichEndsAfterTwoHundredFiftySteps) {
    Boot();
    GLOBAL::TouchEnergy = 7;
    Taps(149);
    EXPECT_FALSE(GLOBAL::bFever);
    EXPECT_EQ(GLOBAL::fEnergy, 149 * 7);
    ForgetClips();
    Taps(1);
    EXPECT_TRUE(GLOBAL::bFever);
    EXPECT_EQ(GLOBAL::fEnergy, 150 * 7);  // the 150th tap still gets the normal amount
    EXPECT_EQ(Played(SOUND::SFX_TOUCH), 1);
    EXPECT_EQ(Played(SOUND::SFX_FEVER_START), 1);
    Taps(2);
    EXPECT_EQ(Played(SOUND::SFX_TOUCH_FEVER), 2);
    EXPECT_EQ(GLOBAL::fEnergy, 150 * 7 + 2 * 9);
    // The manager's own TouchEnergy holds the amount of the latest tap, while GLOBAL::TouchEnergy
    // stays at 7. That is why the end of the test taps once more before expecting 7 here.
    EXPECT_EQ(TouchMgr::Inst->TouchEnergy, 9);
    // 250 steps of 0.1 s from the 150th tap; two tap frames have passed since.
    h->StepSeconds(25.0 - 2.0 / 60 - 0.02);
    EXPECT_TRUE(GLOBAL::bFever);  // 249 steps: the gauge is just above zero in 32-bit floats
    EXPECT_GT(GLOBAL::fFeverGauge, 0.0f);
    // Moves from 0.02 s before the 250th step to 0.02 s after it, so this stretch contains just
    // the step that empties the gauge.
    h->StepSeconds(0.04);
    EXPECT_FALSE(GLOBAL::bFever);
    EXPECT_EQ(GLOBAL::fFeverGauge, 0.0f);
    EXPECT_EQ(Played(SOUND::SFX_FEVER_END), 1);
    Taps(1);
    EXPECT_EQ(TouchMgr::Inst->TouchEnergy, 7);
}

// The vehicle adds 70 * 260 / 100 = 182 to the job's 70, which makes 252. After 0.5 s no tick has
// come; after 10.5 s there have been ten, giving 2520, shown as "2.5a".
TEST_F(EconomyScene, MoneyIncomeWithAJobAndAVehicleIsAsComputedEverySecond) {
    Boot();
    LevelMgr::Inst->SelectJob(19);  // 70 per second
    GLOBAL::iSelectVehicle = 21;    // +260 %
    ASSERT_EQ(Prj::Game::Income::MoneyPerSecond(), 252);
    h->StepSeconds(0.5);
    EXPECT_EQ(GLOBAL::fMoney, 0);
    h->StepSeconds(10);
    EXPECT_EQ(GLOBAL::fMoney, 10 * 252);
    EXPECT_EQ(h->TextOf("Hud/Money"), "2.5a");
    // Only 10.5 s have passed, so this value was not written by the autosave, which comes once a
    // minute.
    EXPECT_EQ(data->Store().LoadBigInteger("AchiveData11"), 10 * 252);
    // The popup is up and yet all ten ticks were paid, so an open popup does not hold up the
    // income.
    EXPECT_EQ(Shown(), POPUP::POPUP_NEWJOB);
}

TEST_F(EconomyScene, BalancesAndRatesAtTheTopOfTheRangeStayThereAndTheIncomeGoesOn) {
    Boot();
    LevelMgr::Inst->SelectJob(19);
    GLOBAL::iSelectVehicle = 21;
    GLOBAL::iSelectBG = 5;
    // As an edited or very old save can hold them: the largest amount, as balance and as rates.
    GLOBAL::WaitMoney = Saturating::Largest();
    GLOBAL::WaitEnergy = Saturating::Largest();
    GLOBAL::fMoney = Saturating::Largest();
    // One below the top, so the next tick has to clamp; the other amounts start at the top
    // already. The rates also get their percentage bonuses, so that calculation must saturate as
    // well.
    GLOBAL::fEnergy = Saturating::Largest() - 1;
    // The energy rate was set directly, so its income is started by hand. Money needs no such call
    // after SelectJob, as the test before shows.
    Prj::Game::GameMgr::Inst->StartGetEnergy();
    h->StepSeconds(3);
    EXPECT_EQ(GLOBAL::fMoney, Saturating::Largest());
    EXPECT_EQ(GLOBAL::fEnergy, Saturating::Largest());
    // The routines still run: a smaller balance grows again at the next tick.
    GLOBAL::fMoney = 0;
    h->StepSeconds(1);
    // One second holds one tick, and a single tick at the largest rate fills an empty balance
    // completely.
    EXPECT_EQ(GLOBAL::fMoney, Saturating::Largest());
}

// The parameter is a pattern of frame lengths in seconds, which the test repeats until its time is
// up.
class EconomyFrames : public EconomyScene, public testing::WithParamInterface<std::vector<float>> {};

TEST_P(EconomyFrames, IncomeKeepsOneTickPerSecondWhateverTheFrames) {
    Boot();
    GLOBAL::WaitEnergy = 6000;  // 100 per second, +20 % with home 5
    GLOBAL::iSelectBG = 5;
    GLOBAL::WaitMoney = 100;  // +2 % with vehicle 0
    GLOBAL::iSelectVehicle = 0;
    GameMgr::Inst->StartGetEnergy();
    GameMgr::Inst->StartGetMoney();
    const std::vector<float>& frames = GetParam();
    double t = 0;
    // Stops at the first frame at or past 100.5 s. The longest frame is 0.3 s, so t ends below
    // 100.8 and rounding cannot push it across a whole second; 100 ticks are expected, or 12000
    // energy and 10200 money.
    for (size_t i = 0; t < 100.5; ++i) {
        const float dt = frames[i % frames.size()];
        h->StepFrames(1, dt);
        t += dt;
    }
    const int ticks = static_cast<int>(t);
    EXPECT_EQ(GLOBAL::fEnergy, ticks * 120);
    EXPECT_EQ(GLOBAL::fMoney, ticks * 102);
}

// Frames of 0.3 s never land on a whole second, so the remainder must carry over: a wait that
// restarted at each late frame would tick every 1.2 s and pay only 83 times. The last pattern is
// uneven and includes a frame of no length.
INSTANTIATE_TEST_SUITE_P(Frames, EconomyFrames,
                         testing::Values(std::vector<float>{1.0f / 60}, std::vector<float>{0.05f},
                                         std::vector<float>{0.3f},
                                         std::vector<float>{0.013f, 0.21f, 0.05f, 0.0f}));

// The rate of 600 gives 10 a second, so 3.5 s pay 30; a second routine would have made it 60.
// After the scene change 13.5 s have passed, and 130 shows that no tick was lost or doubled.
TEST_F(EconomyScene, SecondStartOfTheIncomeIsRefusedAndItSurvivesASceneChange) {
    Boot();
    GLOBAL::WaitEnergy = 600;  // 10 per second
    GameMgr::Inst->StartGetEnergy();
    GameMgr::Inst->StartGetEnergy();
    h->StepSeconds(3.5);
    EXPECT_EQ(GLOBAL::fEnergy, 30);
    h->engine().templates().AddTemplate("Scenes/Elsewhere", R"({"size": [750, 1136]})");
    h->engine().scenes().LoadSceneAsync("Elsewhere");
    h->StepSeconds(10);
    // The old scene's manager is gone by now, so the energy since then came from a routine that
    // does not depend on its node.
    EXPECT_EQ(GameMgr::Inst, nullptr);
    EXPECT_EQ(GLOBAL::fEnergy, 130);
}

TEST_F(EconomyScene, RestartRestoresTheStateAndPaysTheTimeAwayWithTheDueCalendars) {
    Boot();
    FirstDisplayOfRows();
    GLOBAL::fEnergy = 100000;
    BuyMental();
    BuyMental();
    ForgetClips();
    // Group 2 starts at level 1, so four purchases bring it to the level 5 expected after the
    // restart.
    for (int i = 0; i < 4; ++i) BuyMuscle(2);
    BuyMuscle(7);
    EXPECT_EQ(Played(SOUND::SFX_LEVELUP2), 5);
    LevelMgr::Inst->SelectJob(3);
    EXPECT_EQ(Played(SOUND::SFX_LEVELUP3), 1);
    data->SaveJob();
    h->StepSeconds(30.5);
    // Copies taken before the next Boot, which resets GLOBAL before loading the save.
    const T_BigInteger energy = GLOBAL::fEnergy, money = GLOBAL::fMoney, wait = GLOBAL::WaitEnergy;
    ASSERT_GT(money, 0);
    const int musclePoints = GLOBAL::iMusclePoint.IntValue();

    // The next morning: 20 hours away, paid for 6.
    Boot(core::DateTime::FromCivil(2024, 3, 16, 8, 0, 0));
    // The balances are those of the last run. What was earned while away waits in biRewardEnergy
    // and biRewardMoney and has not been added to them.
    EXPECT_EQ(GLOBAL::fEnergy, energy);
    EXPECT_EQ(GLOBAL::fMoney, money);
    EXPECT_EQ(GLOBAL::MentalStat.iLevel, 3);
    EXPECT_EQ(GLOBAL::TouchEnergy, 4);
    EXPECT_EQ(GLOBAL::MuscleStat[2].iLevel, 5);
    EXPECT_EQ(GLOBAL::WaitEnergy, wait);
    EXPECT_EQ(GLOBAL::iMusclePoint, musclePoints);
    EXPECT_EQ(GLOBAL::MyJob, 3);
    EXPECT_EQ(GLOBAL::WaitMoney, 5);
    EXPECT_TRUE(GLOBAL::bShowRewardPopup);
    // Six hours are 360 minutes. WaitEnergy is a rate per minute, so it is multiplied by 360,
    // while the money rate is per second and needs another 60: 5 * 360 * 60 = 108000.
    EXPECT_EQ(GLOBAL::biRewardEnergy, wait * 360);
    EXPECT_EQ(GLOBAL::biRewardMoney, 5 * 360 * 60);
    h->StepSeconds(0.5);
    EXPECT_EQ(Shown(), POPUP::POPUP_REWARD);
    // One popup is up at a time; the daily calendar waits in the list behind the reward.
    ASSERT_EQ(PopupMgr::Inst->m_RevPopupList.size(), 1u);
    EXPECT_EQ(PopupMgr::Inst->m_RevPopupList[0], POPUP::POPUP_DAILY);
    // The incomes run again in the new process.
    h->StepSeconds(2);
    // The new run is 2.5 s old, which makes two ticks of 5.
    EXPECT_EQ(GLOBAL::fMoney, money + 2 * 5);

    // Back from a mini-game: only the mini-game choice, no reward computed.
    Boot(core::DateTime::FromCivil(2024, 3, 17, 8, 0, 0), static_cast<int>(DEFINE::SCENE::MINI1));
    h->StepSeconds(0.5);
    EXPECT_FALSE(GLOBAL::bShowRewardPopup);
    EXPECT_EQ(Shown(), POPUP::POPUP_MINIGAME);
    EXPECT_TRUE(PopupMgr::Inst->m_RevPopupList.empty());
}

TEST_F(EconomyScene, DroneComesEveryFortyFiveSecondsAfterAFlightPressedOrNot) {
    Boot();
    engine::Node* dron = h->Find("Economy/Dron");
    h->StepSeconds(50);
    EXPECT_FALSE(dron->activeSelf());  // no energy income: the cycle only waits
    // The rate alone is enough for the drone's check; the income routine is not started here. The
    // check at 45 s has already passed without one, so the next comes at 90 s.
    GLOBAL::WaitEnergy = 60;
    ForgetClips();
    h->StepSeconds(40);  // the check at 90 s finds an income
    ASSERT_TRUE(dron->activeSelf());
    EXPECT_EQ(Played(SOUND::SFX_ANGEL), 1);
    EXPECT_LT(dron->localPosition.x, GameMgr::DRON_START_X + 100);
    EXPECT_FLOAT_EQ(dron->localPosition.y, GameMgr::DRON_START_Y);
    // The clock is at 96 s, in the middle of the flight. Half a second for the popup then makes
    // the 96.5 used further down.
    h->StepSeconds(6);
    ASSERT_TRUE(h->Press("Economy/Dron"));
    EXPECT_FALSE(dron->activeSelf());
    h->StepSeconds(0.5);
    EXPECT_EQ(Shown(), POPUP::POPUP_AD);
    PopupMgr::Inst->HidePopupNow();
    // The flight (90 s to 104 s) goes on unseen; the next one starts 45 s after it ends.
    h->StepSeconds(149 - 96.5 - 0.1);
    EXPECT_FALSE(dron->activeSelf());
    h->StepSeconds(0.3);
    EXPECT_TRUE(dron->activeSelf());
    // The second flight runs from 149 s to 163 s, and this step ends at about 163.2 s, just after
    // it.
    h->StepSeconds(14);
    EXPECT_FALSE(dron->activeSelf());
    EXPECT_FLOAT_EQ(dron->localPosition.x, GameMgr::DRON_END_X);
}

TEST_F(EconomyScene, AutosaveWritesTheWholeStateEveryMinute) {
    Boot();
    FirstDisplayOfRows();
    Taps(20);
    // The 20 taps took 20 / 60 s, so this brings the clock to 59 s. The store still has no energy,
    // which shows that taps do not save it themselves; the next step crosses the minute.
    h->StepSeconds(59 - 20.0 / 60);
    EXPECT_EQ(data->Store().LoadBigInteger("fEnergy"), 0);
    h->StepSeconds(1.5);
    EXPECT_EQ(data->Store().LoadBigInteger("fEnergy"), 20);
    EXPECT_EQ(data->Store().LoadBigInteger("AchiveData12"), 20);  // tap count, kept for the full save
}

}  // namespace
