// Scene tests of the slide panels and their rows: the labels of a new game, purchases through the rows
// (labels, arrow, saved file), double presses, opening, switching and closing with their flags, sounds
// and tween, and a restart that restores every panel.
#include <gtest/gtest.h>

#include <string>

#include "SlideScene.h"
#include "core/state/GLOBAL.h"
#include "game/ui/slide/HomeSld.h"
#include "game/ui/utils/Utils.h"
#include "services/sound/SOUND.h"

namespace {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;
using Quellin::util::Utils;
using slidetest::RowPath;

const std::string kMental = RowPath("MentalSld", "Row_Mental_0");
const std::string kChest = RowPath("MuscleSld", "Row_Muscle_0");
const std::string kShoulder = RowPath("MuscleSld", "Row_Muscle_1");
const std::string kJob0 = RowPath("JobSld", "Row_Job_0");
const std::string kJob1 = RowPath("JobSld", "Row_Job_1");
const std::string kHome0 = RowPath("HomeSld", "Row_Home_0", "ViewHome");
const std::string kHome1 = RowPath("HomeSld", "Row_Home_1", "ViewHome");
const std::string kVehicle0 = RowPath("HomeSld", "Row_Home_0", "ViewVehicle");
const std::string kShopEnergy = RowPath("ShopSld", "Row_Shop_0");
const std::string kMeditation = RowPath("MentalSld", "Row_Skill_0");
const std::string kBar = "BottomBar/";

class SlideSceneTest : public testing::Test {
protected:
    // Opens a slide from the bottom bar and lets the container arrive.
    void Open(const char* button) {
        ASSERT_TRUE(s.h->Press(kBar + button));
        s.h->StepSeconds(0.3);
    }
    bool Arrow(const char* button) const { return s.Active(kBar + button + "/NoneSelected/UpIcon"); }
    // Presses the button at `path` twice within one frame.
    void DoublePressInOneFrame(const std::string& path) {
        engine::Engine& e = s.h->engine();
        engine::Node* n = s.Find(path);
        ASSERT_NE(n, nullptr) << path;
        const engine::Vec3 p = n->position();
        const engine::Vec2 screen = e.camera().CanvasToScreen({p.x, p.y});
        for (int i = 0; i < 2; ++i) {
            e.PostPointer({engine::PointerPhase::Down, 0, screen});
            e.PostPointer({engine::PointerPhase::Up, 0, screen});
        }
        s.h->StepFrames(1);
    }

    slidetest::SlideScene s;
};

TEST_F(SlideSceneTest, NewGameRowsShowTheStartingLabelsAndNoArrow) {
    s.Boot();
    EXPECT_EQ(s.Text(kMental + "/LvBg/Lv"), "lv. 1");
    EXPECT_EQ(s.Text(kMental + "/Value"), "1");
    EXPECT_EQ(s.Text(kMental + "/BtnOff/Up"), "+1");
    EXPECT_EQ(s.Text(kMental + "/BtnOff/Price"), "15");
    EXPECT_EQ(s.Text(kMental + "/Name"), "Mental");
    for (const std::string& row : {kChest, kShoulder}) {
        EXPECT_EQ(s.Text(row + "/LvBg/Lv"), "lv. 0") << row;
        EXPECT_EQ(s.Text(row + "/Value"), "0") << row;
        EXPECT_EQ(s.Text(row + "/BtnOff/Up"), "+1") << row;
        EXPECT_EQ(s.Text(row + "/BtnOff/Price"), "60") << row;
    }
    EXPECT_EQ(s.Text(kJob0 + "/Value"), "120");  // 2 a second, shown per minute
    EXPECT_EQ(s.Text(kJob1 + "/BtnOff/Need"), "50");
    EXPECT_EQ(s.Text(kJob0 + "/Name"), "Muscle Nerd");
    EXPECT_EQ(s.Text(kHome1 + "/Value"), "+ 4 %");
    EXPECT_EQ(s.Text(kHome1 + "/BtnOff/Price"), "1.5a");

    // Nothing can be bought: every buy button hidden, the starting home in use, no arrow lit.
    for (const std::string& b : {kMental + "/BtnAble", kChest + "/BtnAble", kJob1 + "/BtnTake",
                                 kHome1 + "/BtnBuy", kShopEnergy + "/BtnAble"})
        EXPECT_FALSE(s.Find(b)->activeSelf()) << b;
    EXPECT_TRUE(s.Find(kHome0 + "/InUse")->activeSelf());
    EXPECT_FALSE(s.Find(kHome0 + "/BtnBuy")->activeSelf());
    for (const char* b : {"BtnMental", "BtnMuscle", "BtnJob", "BtnHome", "BtnShop"})
        EXPECT_FALSE(Arrow(b)) << b;

    // The mental slide's skill rows: meditation waits for mental level 2.
    Open("BtnMental");
    EXPECT_TRUE(s.Active(kMeditation + "/Locked"));
    EXPECT_EQ(s.Text(kMeditation + "/Locked/Need"), "lv. 2");
    EXPECT_EQ(GLOBAL::skills[0].iLevel, 0);
}

TEST_F(SlideSceneTest, BuyingThroughRowsUpdatesLabelsArrowAndTheSavedFile) {
    s.Boot();
    GLOBAL::fEnergy = 60;  // exactly one mental level (15) or one muscle level (60)
    s.Refresh();
    EXPECT_TRUE(Arrow("BtnMental"));
    EXPECT_TRUE(Arrow("BtnMuscle"));
    GLOBAL::fEnergy = 15;
    s.Refresh();
    EXPECT_TRUE(Arrow("BtnMental"));
    EXPECT_FALSE(Arrow("BtnMuscle"));

    Open("BtnMental");
    ASSERT_TRUE(s.h->Press(kMental + "/BtnAble"));
    EXPECT_EQ(GLOBAL::MentalStat.iLevel, 2);
    EXPECT_EQ(GLOBAL::TouchEnergy, T_BigInteger(2));
    EXPECT_EQ(GLOBAL::fEnergy, T_BigInteger(0));
    EXPECT_EQ(s.Text(kMental + "/LvBg/Lv"), "lv. 2");
    EXPECT_EQ(s.Text(kMental + "/Value"), "2");
    EXPECT_EQ(s.Text(kMental + "/BtnOff/Up"), "+2");
    EXPECT_EQ(s.Text(kMental + "/BtnOff/Price"), "27");
    EXPECT_FALSE(s.Find(kMental + "/BtnAble")->activeSelf());
    EXPECT_FALSE(Arrow("BtnMental"));
    EXPECT_FALSE(s.Active(kBar + "BtnMental/Selected/UpIconSelected"));
    EXPECT_EQ(s.Played(SOUND::SFX_LEVELUP1), 1);
    // Mental level 2 unlocks meditation on the next refresh of the open slide, at level 1.
    EXPECT_EQ(GLOBAL::skills[0].iLevel, 1);
    EXPECT_EQ(s.Text(kMeditation + "/LvBg/Lv"), "lv. 1");
    EXPECT_EQ(s.Text(kMeditation + "/Value"), "300");
    EXPECT_EQ(s.Text(kMeditation + "/BtnOff/Price"), "100");

    GLOBAL::fEnergy = 60;
    s.Refresh();  // as the next income tick
    Open("BtnMuscle");
    ASSERT_TRUE(s.h->Press(kShoulder + "/BtnAble"));
    EXPECT_EQ(GLOBAL::MuscleStat[1].iLevel, 2);
    EXPECT_EQ(GLOBAL::WaitEnergy, T_BigInteger(1));
    EXPECT_EQ(s.Text(kShoulder + "/LvBg/Lv"), "lv. 1");
    EXPECT_EQ(s.Text(kShoulder + "/Value"), "1");
    EXPECT_EQ(s.Text(kShoulder + "/BtnOff/Price"), "180");
    EXPECT_FALSE(Arrow("BtnMuscle"));

    // What the rows saved is what a new process loads.
    s.Boot();
    EXPECT_EQ(GLOBAL::MentalStat.iLevel, 2);
    EXPECT_EQ(GLOBAL::MuscleStat[1].iLevel, 2);
    EXPECT_EQ(GLOBAL::fEnergy, T_BigInteger(0));
    EXPECT_EQ(GLOBAL::WaitEnergy, T_BigInteger(1));
}

TEST_F(SlideSceneTest, ADoublePressBuysOnce) {
    s.Boot([] {
        GLOBAL::fEnergy = 60 + 179;  // one muscle level; the second costs 180
        GLOBAL::fMoney = DEFINE::iHomeNeedPoint[1] + DEFINE::iHomeNeedPoint[1] - 1;
        GLOBAL::iJewel = 150;
    });
    GLOBAL::WaitEnergy = 0;
    Open("BtnMuscle");
    DoublePressInOneFrame(kChest + "/BtnAble");
    ASSERT_TRUE(s.h->Press(kChest + "/BtnAble") == false);  // hidden now: nothing left to press
    EXPECT_EQ(GLOBAL::MuscleStat[0].iLevel, 2);
    EXPECT_EQ(GLOBAL::fEnergy, T_BigInteger(179));

    // A home: the second press lands on the in-use mark, which swallows it.
    Open("BtnHome");
    DoublePressInOneFrame(kHome1 + "/BtnBuy");
    EXPECT_TRUE(GLOBAL::bHomeUnlock[1]);
    EXPECT_EQ(GLOBAL::iSelectBG, 1);
    EXPECT_EQ(GLOBAL::fMoney, DEFINE::iHomeNeedPoint[1] - 1);
    EXPECT_EQ(GLOBAL::AchiveData[Idx(DEFINE::ACHIVEMENT::HOMECNT)], T_BigInteger(1));

    // The shop: 150 jewels pay for one offer only.
    GLOBAL::WaitEnergy = 2;
    Open("BtnShop");
    s.Refresh();
    DoublePressInOneFrame(kShopEnergy + "/BtnAble");
    EXPECT_EQ(GLOBAL::iJewel, 50);
    EXPECT_EQ(GLOBAL::fEnergy, T_BigInteger(179 + 600));
}

TEST_F(SlideSceneTest, PanelsOpenSwitchAndCloseWithTheirFlagsSoundsAndTween) {
    s.Boot();
    auto& mgr = s.mgr();
    EXPECT_EQ(mgr.curIdx, -1);
    EXPECT_FALSE(GLOBAL::bSlideShow);
    EXPECT_FLOAT_EQ(s.ContainerY(), -463);

    ASSERT_TRUE(s.h->Press(kBar + "BtnMuscle"));
    EXPECT_TRUE(GLOBAL::bSlideShow);
    EXPECT_TRUE(GLOBAL::bSlideAni);
    EXPECT_EQ(mgr.curIdx, 1);
    EXPECT_TRUE(s.Active(slidetest::kSlides + "MuscleSld"));
    EXPECT_TRUE(s.Active(kBar + "BtnMuscle/Selected"));
    EXPECT_FALSE(s.Active(kBar + "BtnMuscle/NoneSelected"));
    EXPECT_TRUE(s.Active(kBar + "BtnJob/NoneSelected"));
    EXPECT_EQ(s.Played(SOUND::SFX_SLIDE0), 1);
    s.h->StepSeconds(0.1);
    EXPECT_GT(s.ContainerY(), -463);
    EXPECT_LT(s.ContainerY(), -70);
    s.h->StepSeconds(0.15);
    EXPECT_FLOAT_EQ(s.ContainerY(), -70);
    EXPECT_FALSE(GLOBAL::bSlideAni);
    EXPECT_TRUE(GLOBAL::bTouch);
    EXPECT_TRUE(s.Active("SlideMgr/SlidePanel/Container/BtnClose"));

    // Switching: no sound, the container stays up, the other slide shows.
    ASSERT_TRUE(s.h->Press(kBar + "BtnJob"));
    EXPECT_EQ(mgr.curIdx, 2);
    EXPECT_FALSE(s.Active(slidetest::kSlides + "MuscleSld"));
    EXPECT_TRUE(s.Active(slidetest::kSlides + "JobSld"));
    EXPECT_TRUE(s.Active(kBar + "BtnJob/Selected"));
    EXPECT_TRUE(s.Active(kBar + "BtnMuscle/NoneSelected"));
    EXPECT_FLOAT_EQ(s.ContainerY(), -70);
    EXPECT_EQ(s.Played(SOUND::SFX_SLIDE0), 1);
    // The shown slide's own button changes nothing.
    ASSERT_TRUE(s.h->Press(kBar + "BtnJob"));
    EXPECT_EQ(mgr.curIdx, 2);
    EXPECT_EQ(s.Played(SOUND::SFX_SLIDE0), 1);

    // Closing: the looks reset at once; the slide goes and curIdx clears only when the tween ends.
    ASSERT_TRUE(s.h->Press("SlideMgr/SlidePanel/Container/BtnClose"));
    EXPECT_EQ(s.Played(SOUND::SFX_SLIDE1), 1);
    EXPECT_TRUE(s.Active(kBar + "BtnJob/NoneSelected"));
    EXPECT_FALSE(s.Active(kBar + "BtnJob/Selected"));
    EXPECT_FALSE(s.Active("SlideMgr/SlidePanel/Container/BtnClose"));
    EXPECT_TRUE(GLOBAL::bSlideShow);
    EXPECT_EQ(mgr.curIdx, 2);
    s.h->StepSeconds(0.1);
    EXPECT_TRUE(s.Active(slidetest::kSlides + "JobSld"));
    // A bottom-bar press while it goes down does not undo the close.
    ASSERT_TRUE(s.h->Press(kBar + "BtnShop"));
    EXPECT_EQ(mgr.curIdx, 2);
    s.h->StepSeconds(0.15);
    EXPECT_FALSE(GLOBAL::bSlideShow);
    EXPECT_EQ(mgr.curIdx, -1);
    EXPECT_FALSE(s.Active(slidetest::kSlides + "JobSld"));
    EXPECT_FLOAT_EQ(s.ContainerY(), -463);
    EXPECT_TRUE(GLOBAL::bTouch);
    EXPECT_EQ(s.Played(SOUND::SFX_SLIDE1), 1);

    // While a popup is open the bottom bar is ignored.
    GLOBAL::bPopupShow = true;
    mgr.TouchHome();
    EXPECT_FALSE(GLOBAL::bSlideShow);
    EXPECT_EQ(mgr.curIdx, -1);
}

TEST_F(SlideSceneTest, SwitchingOrClosingWhileThePanelRisesEndsInAPlainState) {
    s.Boot();
    auto& mgr = s.mgr();
    ASSERT_TRUE(s.h->Press(kBar + "BtnMuscle"));
    ASSERT_TRUE(s.h->Press(kBar + "BtnJob"));  // a frame into the rise
    EXPECT_FLOAT_EQ(s.ContainerY(), -70);
    EXPECT_FALSE(GLOBAL::bSlideAni);
    s.h->StepSeconds(0.3);
    EXPECT_FLOAT_EQ(s.ContainerY(), -70) << "the old rise does not move it again";
    EXPECT_EQ(mgr.curIdx, 2);

    ASSERT_TRUE(s.h->Press("SlideMgr/SlidePanel/Container/BtnClose"));
    s.h->StepSeconds(0.3);
    ASSERT_TRUE(s.h->Press(kBar + "BtnHome"));
    mgr.TouchClose();  // a frame into the rise (the button is still behind the bar for a tap)
    EXPECT_EQ(s.Played(SOUND::SFX_SLIDE1), 2);
    s.h->StepSeconds(0.3);
    EXPECT_FALSE(GLOBAL::bSlideShow);
    EXPECT_FALSE(GLOBAL::bSlideAni);
    EXPECT_TRUE(GLOBAL::bTouch);
    EXPECT_EQ(mgr.curIdx, -1);
    EXPECT_FLOAT_EQ(s.ContainerY(), -463);
    EXPECT_FALSE(s.Active(slidetest::kSlides + "HomeSld"));
    EXPECT_TRUE(s.Active(kBar + "BtnHome/NoneSelected"));
}

TEST_F(SlideSceneTest, HomeArrowFollowsTheVisibleTab) {
    s.Boot();
    // Enough for the first vehicle; every home it would pay for is owned already.
    GLOBAL::fMoney = DEFINE::iVehicleNeedPoint[0];
    for (size_t i = 0; i < DEFINE::MAX_HOME; ++i)
        if (DEFINE::iHomeNeedPoint[i] <= GLOBAL::fMoney) GLOBAL::bHomeUnlock[i] = true;
    s.Refresh();
    EXPECT_FALSE(Arrow("BtnHome"));
    Open("BtnHome");
    ASSERT_TRUE(s.h->Press(slidetest::kSlides + "HomeSld/TabVehicle"));
    EXPECT_TRUE(s.Active(slidetest::kSlides + "HomeSld/ViewVehicle"));
    EXPECT_FALSE(s.Active(slidetest::kSlides + "HomeSld/ViewHome"));
    EXPECT_TRUE(s.Active(slidetest::kSlides + "HomeSld/TabVehicle/Chosen"));
    EXPECT_TRUE(s.Active(kBar + "BtnHome/Selected/UpIconSelected"));
    EXPECT_TRUE(s.Active(kVehicle0 + "/BtnBuy"));
}

TEST_F(SlideSceneTest, ARestartRestoresEveryPanel) {
    s.Boot([] {
        GLOBAL::fEnergy = 15 + 60 + 180;
        GLOBAL::fMoney = DEFINE::iHomeNeedPoint[1] + DEFINE::iVehicleNeedPoint[0] + 100;
        GLOBAL::iMusclePoint = DEFINE::iJobNeedPoint[0];  // enough for the first job
    });
    Open("BtnMental");
    ASSERT_TRUE(s.h->Press(kMental + "/BtnAble"));  // mental 2 unlocks meditation
    ASSERT_TRUE(s.h->Press(kMeditation + "/BtnLevelUp"));
    Open("BtnMuscle");
    ASSERT_TRUE(s.h->Press(kChest + "/BtnAble"));
    ASSERT_TRUE(s.h->Press(kChest + "/BtnAble"));
    Open("BtnJob");
    ASSERT_TRUE(s.h->Press(kJob0 + "/BtnTake"));
    EXPECT_TRUE(GLOBAL::bPopupShow) << "the new-job popup";
    s.h->StepSeconds(0.3);
    Prj::Popup::PopupMgr::Inst->HidePopup();
    s.h->StepFrames(1);
    Open("BtnHome");
    ASSERT_TRUE(s.h->Press(kHome1 + "/BtnBuy"));
    ASSERT_TRUE(s.h->Press(slidetest::kSlides + "HomeSld/TabVehicle"));
    ASSERT_TRUE(s.h->Press(kVehicle0 + "/BtnBuy"));
    EXPECT_EQ(GLOBAL::fMoney, T_BigInteger(0));

    s.Boot();
    EXPECT_EQ(s.Text(kMental + "/LvBg/Lv"), "lv. 2");
    EXPECT_EQ(s.Text(kMental + "/BtnOff/Price"), "27");
    EXPECT_EQ(s.Text(kChest + "/LvBg/Lv"), "lv. 2");
    EXPECT_EQ(s.Text(kChest + "/Value"), "2");
    EXPECT_EQ(s.Text(kChest + "/BtnOff/Price"), "504");
    EXPECT_TRUE(s.Find(kJob0 + "/Current")->activeSelf());
    EXPECT_FALSE(s.Find(kJob1 + "/Current")->activeSelf());
    EXPECT_TRUE(s.Find(kHome1 + "/InUse")->activeSelf());
    EXPECT_TRUE(s.Find(kHome0 + "/BtnUse")->activeSelf());
    EXPECT_EQ(GLOBAL::iSelectVehicle, 0);
    EXPECT_EQ(GLOBAL::fMoney, T_BigInteger(0));
    Open("BtnMental");
    EXPECT_EQ(s.Text(kMeditation + "/LvBg/Lv"), "lv. 2");
    EXPECT_EQ(s.Text(kMeditation + "/Value"), "360");
    Open("BtnHome");
    ASSERT_TRUE(s.h->Press(slidetest::kSlides + "HomeSld/TabVehicle"));
    EXPECT_TRUE(s.Find(kVehicle0 + "/InUse")->activeSelf());
}

}  // namespace
