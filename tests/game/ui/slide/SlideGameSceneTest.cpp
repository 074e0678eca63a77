// The panels in the whole game scene with every manager that exists: taps and the income refresh the
// panels, a bought level goes to disk, and a tap on the open panel is not a training tap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/save/DataMgr.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/economy/GameMgr.h"
#include "game/popup/PopupMgr.h"
#include "game/ui/slide/SlideMgr.h"
#include "support/TempDir.h"

namespace {

using Quellin::Global::GLOBAL;

const std::string kMentalRow =
    "Canvas/SlideMgr/SlidePanel/Container/Slides/MentalSld/Scroll/Content/Row_Mental_0";
const std::string kChestRow =
    "Canvas/SlideMgr/SlidePanel/Container/Slides/MuscleSld/Scroll/Content/Row_Muscle_0";

class SlideGameScene : public testing::Test {
protected:
    SlideGameScene() {}
    ~SlideGameScene() override {
        Close();
        GLOBAL::ResetForTests();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void Boot() {
        Close();
        GLOBAL::ResetForTests();
        engine::HarnessOptions o;
        o.scene = "GameScene";
        o.setup = [this](engine::Engine& e) {
            Prj::Game::RegisterGameBehaviours(e.registry());
            data = std::make_unique<Quellin::Manager::DataMgr>((dir / "save.db").string());
            data->LoadData(false);
        };
        h = std::make_unique<engine::SceneHarness>(o);
        h->StepFrames(2);
        // No greeting popup may cover the screen: they are looked for in an empty folder.
        if (Prj::Popup::PopupMgr::Inst)
            Prj::Popup::PopupMgr::Inst->sPopupPath = "Prefabs/Popup/SlideGameEmpty/";
        GLOBAL::bPopupShow = false;
    }
    void Close() {
        h.reset();
        data.reset();
    }
    bool Arrow(const char* button) const {
        return h->IsActive(std::string("Canvas/BottomBar/") + button + "/NoneSelected/UpIcon");
    }

    testsupport::TempDir tmp{"slidegame"};
    std::filesystem::path dir = tmp.path();
    std::unique_ptr<Quellin::Manager::DataMgr> data;
    std::unique_ptr<engine::SceneHarness> h;
};

TEST_F(SlideGameScene, TapsLightTheArrowAndTheBoughtLevelIsSaved) {
    Boot();
    ASSERT_NE(Prj::UI::SlideMgr::Inst, nullptr);
    EXPECT_EQ(h->TextOf(kMentalRow + "/BtnOff/Price"), "15");
    for (int i = 0; i < 14; ++i) h->Tap({0, 60});
    EXPECT_EQ(GLOBAL::fEnergy, T_BigInteger(14));
    EXPECT_FALSE(Arrow("BtnMental"));
    h->Tap({0, 60});  // the 15th tap refreshes the panels at once
    EXPECT_TRUE(Arrow("BtnMental"));

    ASSERT_TRUE(h->Press("Canvas/BottomBar/BtnMental"));
    h->StepSeconds(0.3);
    // A tap on the open panel (between its rows' parts) is not a training tap.
    h->Tap({20, -120});
    EXPECT_EQ(GLOBAL::fEnergy, T_BigInteger(15));
    ASSERT_TRUE(h->Press(kMentalRow + "/BtnAble"));
    EXPECT_EQ(GLOBAL::MentalStat.iLevel, 2);
    EXPECT_EQ(GLOBAL::TouchEnergy, T_BigInteger(2));
    EXPECT_FALSE(Arrow("BtnMental"));

    Boot();
    EXPECT_EQ(GLOBAL::MentalStat.iLevel, 2);
    EXPECT_EQ(h->TextOf(kMentalRow + "/LvBg/Lv"), "lv. 2");
    EXPECT_EQ(h->TextOf(kMentalRow + "/BtnOff/Price"), "27");
}

TEST_F(SlideGameScene, TheIncomeTickRefreshesHiddenPanels) {
    Boot();
    GLOBAL::fEnergy = 59;
    h->StepSeconds(1.1);  // no income yet: nothing changes
    EXPECT_FALSE(Arrow("BtnMuscle"));
    GLOBAL::fEnergy = 60;
    GLOBAL::WaitEnergy = 60;  // one energy per second
    if (Prj::Game::GameMgr::Inst) Prj::Game::GameMgr::Inst->StartGetEnergy();
    h->StepSeconds(1.1);
    EXPECT_TRUE(Arrow("BtnMuscle")) << "the tick refreshed the closed muscle panel";
    EXPECT_FALSE(h->IsActive("Canvas/SlideMgr/SlidePanel/Container/Slides/MuscleSld"));
    EXPECT_TRUE(h->Find(kChestRow + "/BtnAble")->activeSelf());
}

}  // namespace
