// The tutorial in the game scene: the chapter-0 timer, the cues and presses that move it on, the pages'
// overlay around the button to press, completion saved once, and a restart between or inside chapters.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/save/DataMgr.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "engine/scene/Node.h"
#include "game/GameBehaviours.h"
#include "game/popup/PopupMgr.h"
#include "game/ui/tuto/TutoMgr.h"
#include "game/ui/tuto/TutoPage.h"
#include "sdk/event/BannerEvents.h"
#include "sdk/event/EventMgr.h"
#include "services/ads/BannerLayout.h"
#include "support/TempDir.h"

namespace {

using Prj::UI::TutoMgr;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

const std::string kMentalRowBuy =
    "Canvas/SlideMgr/SlidePanel/Container/Slides/MentalSld/Scroll/Content/Row_Mental_0/BtnAble";

class Tutorial : public testing::Test {
protected:
    ~Tutorial() override {
        Close();
        GLOBAL::ResetForTests();
    }
    void Boot(std::function<void()> prepare = {}) {
        Close();
        GLOBAL::ResetForTests();
        engine::HarnessOptions o;
        o.scene = "GameScene";
        o.setup = [this, prepare](engine::Engine& e) {
            Prj::Game::RegisterGameBehaviours(e.registry());
            data = std::make_unique<Quellin::Manager::DataMgr>((tmp.path() / "save.db").string());
            data->LoadData(false);
            if (prepare) prepare();
        };
        h = std::make_unique<engine::SceneHarness>(o);
        h->StepFrames(2);
    }
    void Close() {
        h.reset();
        data.reset();
    }
    // The name of the page on screen, empty when none.
    std::string Page() const {
        engine::Node* page = TutoMgr::Inst ? TutoMgr::Inst->gTuto.Get() : nullptr;
        return page ? page->name : std::string();
    }
    void Train(int taps) {
        for (int i = 0; i < taps; ++i) h->Tap({0, 60});
    }
    // Steps 0..k-1 done, as a save made at step k holds them.
    static void AtStep(int k) {
        GLOBAL::tutoIdx = k;
        int chapter = 0, page = 0;
        for (int i = 0; i < k; ++i)
            if (++page > DEFINE::TUTO_MAX_SUB[static_cast<size_t>(chapter)]) ++chapter, page = 0;
        GLOBAL::tutoIdx1 = chapter;
        GLOBAL::tutoIdx2 = page;
        for (int i = 0; i < k; ++i) GLOBAL::bTutoProcess[static_cast<size_t>(i)] = true;
    }

    testsupport::TempDir tmp{"tuto"};
    std::unique_ptr<Quellin::Manager::DataMgr> data;
    std::unique_ptr<engine::SceneHarness> h;
};

TEST_F(Tutorial, ANewGameShowsTwoTimedPagesThenWaitsForTheFirstAffordableMentalLevel) {
    Boot();
    EXPECT_EQ(Page(), "Tutorial_000_0");
    EXPECT_TRUE(GLOBAL::bTuto);
    h->StepSeconds(1.9);
    EXPECT_EQ(Page(), "Tutorial_000_0");
    h->StepSeconds(0.2);
    EXPECT_EQ(Page(), "Tutorial_000_1");
    h->StepSeconds(2);
    EXPECT_EQ(Page(), "");
    EXPECT_FALSE(GLOBAL::bTuto);
    EXPECT_TRUE(GLOBAL::bTutoProcess[0] && GLOBAL::bTutoProcess[1]);
    EXPECT_EQ(GLOBAL::tutoIdx1, 1);
    Train(14);
    EXPECT_EQ(Page(), "");
    Train(1);  // 15 energy: the mental arrow lights and cues the next chapter
    EXPECT_EQ(Page(), "Tutorial_001_0");
    // The step is on disk at once.
    Close();
    Quellin::Manager::DataMgr reread((tmp.path() / "save.db").string());
    GLOBAL::ResetForTests();
    reread.LoadData(false);
    EXPECT_EQ(GLOBAL::tutoIdx, 2);
    EXPECT_TRUE(GLOBAL::bTutoProcess[1]);
    EXPECT_FALSE(GLOBAL::bTutoProcess[2]);
}

TEST_F(Tutorial, ThePagesPointAtTheButtonToPressAndOnlyItsPressMovesOn) {
    Boot([] {
        AtStep(2);
        GLOBAL::fEnergy = 100;
    });
    Train(1);
    ASSERT_EQ(Page(), "Tutorial_001_0");
    // The overlay: four bands around a hole over the mental button, the hand at its edge.
    auto* page = TutoMgr::Inst->gTuto->GetBehaviour<Prj::UI::TutoPage>();
    ASSERT_NE(page, nullptr);
    h->StepFrames(1);
    engine::Node* button = h->Find("Canvas/BottomBar/BtnMental");
    EXPECT_EQ(page->Target(), button);
    const engine::Rect b = Prj::UI::TutoPage::CanvasRect(*button);
    for (engine::Node* band : page->gDim) {
        ASSERT_TRUE(band->activeSelf());
        const engine::Rect r = Prj::UI::TutoPage::CanvasRect(*band);
        EXPECT_TRUE(r.Intersect(b).IsEmpty()) << band->name << " covers the button";
    }
    const engine::Rect all = Prj::UI::TutoPage::CanvasRect(*page->gDim[0]);
    EXPECT_GE(all.Top(), 568) << "the top band reaches the top of the screen";
    EXPECT_NEAR(page->gHand->localPosition.y, b.Top() + page->fPadding - 6, 1)
        << "the hand over a low button";
    EXPECT_LT(page->gHand->localScale.y, 0) << "and pointing down at it";

    // Another button does nothing to it; the mental button moves on to the row's page.
    ASSERT_TRUE(h->Press("Canvas/BottomBar/BtnMuscle"));
    EXPECT_EQ(GLOBAL::tutoIdx, 2);
    ASSERT_TRUE(h->Press("Canvas/BottomBar/BtnMental"));
    EXPECT_EQ(Page(), "Tutorial_001_1");
    h->StepSeconds(0.5);
    auto* rowPage = TutoMgr::Inst->gTuto->GetBehaviour<Prj::UI::TutoPage>();
    EXPECT_EQ(rowPage->Target(), h->Find(kMentalRowBuy));
    ASSERT_TRUE(h->Press(kMentalRowBuy));
    EXPECT_EQ(Page(), "Tutorial_001_2");
    EXPECT_EQ(GLOBAL::skills[0].iLevel, 1) << "mental level 2 unlocked meditation";
    h->StepSeconds(0.5);
    ASSERT_TRUE(h->Press("Canvas/HUD/Skills/Meditation"));
    EXPECT_EQ(Page(), "");
    EXPECT_TRUE(GLOBAL::bTutoProcess[4]);
    EXPECT_TRUE(GLOBAL::skills[0].bActive);
}

TEST_F(Tutorial, WithTheBannerShownTheHoleStillSitsOnTheButtonToPress) {
    Boot([] {
        AtStep(2);
        GLOBAL::fEnergy = 100;
    });
    // The banner's layout fits the scene above the banner, as in a window with the house advert.
    engine::Node* host = h->engine().SceneRoot().CreateChild("BannerHost");
    auto* layout = host->AddBehaviour<Tarvik::Ads::BannerLayout>();
    layout->bannerHeight = [] { return 110.0f; };
    Tarvik::Event::EventMgr::Instance().Fire(Tarvik::Event::ShowBannerEvent{});
    h->StepFrames(1);
    ASSERT_LT(h->engine().SceneRoot().localScale.x, 1.0f) << "the scene is fitted above the banner";
    Train(1);
    ASSERT_EQ(Page(), "Tutorial_001_0");
    h->StepFrames(1);
    auto* page = TutoMgr::Inst->gTuto->GetBehaviour<Prj::UI::TutoPage>();
    ASSERT_NE(page, nullptr);
    const engine::Rect b = Prj::UI::TutoPage::CanvasRect(*h->Find("Canvas/BottomBar/BtnMental"));
    const engine::Rect ring = Prj::UI::TutoPage::CanvasRect(*page->gRing->Child(0));
    EXPECT_NEAR(ring.x + ring.w / 2, b.x + b.w / 2, 1) << "the ring's top bar is over the button";
    EXPECT_GT(ring.y, b.Top()) << "just above it";
    EXPECT_LT(ring.y, b.Top() + page->fPadding) << "within the padding";
    for (engine::Node* band : page->gDim) {
        const engine::Rect r = Prj::UI::TutoPage::CanvasRect(*band);
        EXPECT_TRUE(r.Intersect(b).IsEmpty()) << band->name << " covers the button";
    }
    Tarvik::Event::EventMgr::Instance().Fire(Tarvik::Event::HideBannerEvent{});
    h->engine().Destroy(host);
    h->StepFrames(1);
}

TEST_F(Tutorial, TheMeditationPressMovesStepFourOnEvenWhenTheSkillCannotBeUsed) {
    Boot([] { AtStep(4); });
    // A page of step 4 on screen while meditation is still locked.
    GLOBAL::bTuto = true;
    ASSERT_TRUE(h->Press("Canvas/HUD/Skills/Meditation"));
    EXPECT_TRUE(GLOBAL::bTutoProcess[4]);
    EXPECT_EQ(GLOBAL::tutoIdx1, 2);
    EXPECT_FALSE(GLOBAL::skills[0].bActive);
}

TEST_F(Tutorial, TheHomePurchaseShowsTheShopPageWhosePressCompletesItForGood) {
    Boot([] {
        AtStep(9);
        GLOBAL::fMoney = DEFINE::iHomeNeedPoint[1];
    });
    Train(1);
    ASSERT_EQ(Page(), "Tutorial_004_0");
    ASSERT_TRUE(h->Press("Canvas/BottomBar/BtnHome"));
    ASSERT_EQ(Page(), "Tutorial_004_1");
    h->StepSeconds(0.5);
    auto* page = TutoMgr::Inst->gTuto->GetBehaviour<Prj::UI::TutoPage>();
    engine::Node* buy = page->Target();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->name, "BtnBuy");
    ASSERT_TRUE(h->Press(buy->Path().substr(buy->Path().find("Canvas/"))));
    ASSERT_EQ(Page(), "Tutorial_004_2");
    EXPECT_EQ(GLOBAL::iSelectBG, 1);
    h->StepSeconds(0.3);
    ASSERT_TRUE(h->Press("Canvas/BottomBar/BtnShop"));
    EXPECT_EQ(Page(), "");
    EXPECT_TRUE(GLOBAL::bTutoCompleted);
    EXPECT_FALSE(GLOBAL::bTuto);

    // Restarted, the completed tutorial is gone: no arrow or press brings a page back.
    Boot([] { GLOBAL::fEnergy = 1000000; });
    ASSERT_TRUE(GLOBAL::bTutoCompleted);
    EXPECT_EQ(TutoMgr::Inst, nullptr);
    Train(3);
    ASSERT_TRUE(h->Press("Canvas/BottomBar/BtnMental"));
    h->StepSeconds(3);
    EXPECT_FALSE(GLOBAL::bTuto);
    EXPECT_EQ(h->Find("Canvas/Tuto")->ChildCount(), 0u);
}

TEST_F(Tutorial, NoPageOpensOverAPopupAndTheNextCueTriesAgain) {
    Boot([] {
        AtStep(2);
        GLOBAL::fEnergy = 100;
    });
    GLOBAL::bPopupShow = true;  // as with any popup on screen
    Train(1);
    EXPECT_EQ(Page(), "");
    EXPECT_FALSE(GLOBAL::bTuto);
    GLOBAL::bPopupShow = false;
    Train(1);
    EXPECT_EQ(Page(), "Tutorial_001_0");
}

// After a restart the first mental-arrow cue brings back the page of a step left in
// chapters 0 and 1 (its cue's step is not done yet) and the next chapter's page between chapters; a step
// left later inside a chapter has no cue left, and the tutorial stays silent.
struct ResumeCase {
    int step;
    const char* page;  // shown at the next cue; empty: silent
};

class TutorialResume : public Tutorial, public testing::WithParamInterface<ResumeCase> {};

TEST_P(TutorialResume, TheFirstCueAfterARestartShowsThePageItsRulesGiveOrNone) {
    const ResumeCase c = GetParam();
    Boot([&] {
        AtStep(c.step);
        GLOBAL::fEnergy = 1000;  // the mental and muscle arrows light
    });
    Train(1);
    EXPECT_EQ(Page(), c.page);
    EXPECT_EQ(GLOBAL::tutoIdx, c.step);
}

INSTANTIATE_TEST_SUITE_P(Steps, TutorialResume,
                         testing::Values(ResumeCase{1, "Tutorial_000_1"}, ResumeCase{2, "Tutorial_001_0"},
                                         ResumeCase{3, "Tutorial_001_1"}, ResumeCase{4, "Tutorial_001_2"},
                                         ResumeCase{5, "Tutorial_002_0"}, ResumeCase{6, ""},
                                         ResumeCase{8, ""}, ResumeCase{10, ""}));

TEST_F(Tutorial, EveryPageBuildsWithItsOverlayHandAndLine) {
    Boot();
    for (int chapter = 0; chapter <= DEFINE::TUTO_MAX; ++chapter)
        for (int p = 0; p <= DEFINE::TUTO_MAX_SUB[static_cast<size_t>(chapter)]; ++p) {
            const std::string path =
                "Prefabs/Tuto/Tutorial_00" + std::to_string(chapter) + "_" + std::to_string(p);
            SCOPED_TRACE(path);
            engine::Node* page = h->engine().Instantiate(path, h->Find("Canvas/Tuto"));
            ASSERT_NE(page, nullptr);
            auto* tp = page->GetBehaviour<Prj::UI::TutoPage>();
            ASSERT_NE(tp, nullptr);
            EXPECT_EQ(tp->gDim.size(), 4u);
            EXPECT_NE(tp->gHand, nullptr);
            engine::Node* text = page->Find("Line/Text");
            ASSERT_TRUE(text && text->text);
            EXPECT_FALSE(text->text->value.empty());
            EXPECT_FALSE(text->text->key.empty()) << "the line has a string-table key";
            h->engine().Destroy(page);
        }
    h->StepFrames(1);
    for (const auto& line : h->LogLines()) EXPECT_LT(line.level, core::LogLevel::Error) << line.text;
}

}  // namespace
