// Scene tests of the popup manager: one popup at a time, the waiting list, the tutorial drop, the input
// gate after the opening animation, missing templates and closing at once. The popups are small test
// popups made in memory under "Prefabs/Popup/Test/", so that the real templates can change freely.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/popup/BasePopup.h"
#include "game/popup/PopupMgr.h"

namespace {

using Prj::Popup::BasePopup;
using Prj::Popup::PopupMgr;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using POPUP = DEFINE::POPUP;

// A popup whose close button follows the button convention of every popup.
class TestPopup : public BasePopup {
public:
    void Awake() override {
        RegisterHandler("TouchClose", [this] {
            if (!GLOBAL::bTouch) return;
            GLOBAL::bTouch = false;
            ++closes;
            if (PopupMgr::Inst) PopupMgr::Inst->HidePopup();
        });
    }
    int closes = 0;
};

std::string Name(POPUP id) {
    return std::string(DEFINE::POPUP_NAME[static_cast<size_t>(id)]);
}

std::string PopupJson(POPUP id) {
    return R"({"name": ")" + Name(id) + R"(", "template": "Prefabs/Popup/Common/PopupFrameSmall",
        "behaviours": [{"class": "TestPopup"}],
        "children": [{"template": "Prefabs/Popup/Common/PopupTitle", "position": [0, 182],
                      "text": {"value": ")" +
           Name(id) + R"("}}]})";
}

// The test scene's manager loads from the Test folder, where only these popups exist.
constexpr POPUP kA = POPUP::POPUP_CONFIG, kB = POPUP::POPUP_REWARD, kC = POPUP::POPUP_DAILY;
constexpr POPUP kMissing = POPUP::POPUP_SALE;   // no template
constexpr POPUP kNoClass = POPUP::POPUP_SHARE;  // a template without a popup class

void SetupPopupScene(engine::Engine& e) {
    GLOBAL::ResetForTests();
    Prj::Popup::RegisterPopupMgrBehaviours(e.registry());
    e.registry().Register<TestPopup>("TestPopup");
    for (POPUP id : {kA, kB, kC, POPUP::POPUP_QUIT})
        e.templates().AddTemplate("Prefabs/Popup/Test/" + Name(id), PopupJson(id));
    e.templates().AddTemplate("Prefabs/Popup/Test/" + Name(kNoClass),
                              R"({"name": "NoClass", "template": "Prefabs/Popup/Common/PopupFrameSmall"})");
    e.templates().AddTemplate("Scenes/PopupTestScene", R"({"size": [750, 1136], "children": [
        {"name": "Popups", "behaviours": [{"class": "PopupMgr",
            "fields": {"goParent": "PopupParent", "gBlocker": "Blocker"},
            "values": {"sPopupPath": "Prefabs/Popup/Test/"}}],
         "children": [{"name": "Blocker", "template": "Prefabs/Popup/Common/PopupBlocker"},
                      {"name": "PopupParent"}]}]})");
}

class PopupMgrTest : public testing::Test {
protected:
    PopupMgrTest() : h(Options()) {}
    static engine::HarnessOptions Options() {
        engine::HarnessOptions o;
        o.scene = "PopupTestScene";
        o.setup = SetupPopupScene;
        return o;
    }
    ~PopupMgrTest() override { GLOBAL::ResetForTests(); }

    PopupMgr& mgr() { return *PopupMgr::Inst; }
    // The popup on screen: its name, "" when none (a popup being destroyed counts as gone).
    std::string Shown() {
        engine::Node* p = mgr().Popup.Get();
        return p && !p->IsDestroyPending() ? p->name : "";
    }
    bool BlockerUp() { return h.IsActive("Popups/Blocker"); }
    // Lets the opening animation finish (0.2 s) and a frame more.
    void Settle() { h.StepSeconds(0.25); }
    bool PressClose() { return h.Press("Popups/PopupParent/" + Shown() + "/BtnClose"); }

    engine::SceneHarness h;
};

TEST_F(PopupMgrTest, ManagerWakesWithBlockerHiddenAndEmptyLists) {
    ASSERT_NE(PopupMgr::Inst, nullptr);
    EXPECT_TRUE(h.LogContains("PopupMgr Init"));
    EXPECT_FALSE(BlockerUp());
    EXPECT_FALSE(mgr().HasWaitPopup());
    EXPECT_EQ(mgr().curIdx, POPUP::NONE);
}

TEST_F(PopupMgrTest, RequestsInOneFrameShowTheFirstThenOnlyTheNextWaitingOne) {
    mgr().ShowPopup(kA);
    mgr().ShowPopup(kB);
    mgr().ShowPopup(kC);
    EXPECT_EQ(Shown(), Name(kA));
    EXPECT_THAT(mgr().m_RevPopupList, testing::ElementsAre(kB, kC));
    EXPECT_TRUE(mgr().HasWaitPopup());
    EXPECT_TRUE(GLOBAL::bPopupShow);
    EXPECT_TRUE(BlockerUp());
    Settle();
    EXPECT_EQ(Shown(), Name(kA)) << "waiting popups must not open while one is on screen";

    ASSERT_TRUE(PressClose());
    h.StepFrames(1);
    EXPECT_EQ(Shown(), Name(kB));
    EXPECT_FALSE(mgr().HasWaitPopup()) << "the ones behind the first waiting popup are dropped";
    Settle();
    ASSERT_TRUE(PressClose());
    h.StepSeconds(1);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(GLOBAL::bPopupShow);
    EXPECT_FALSE(BlockerUp());
    EXPECT_TRUE(mgr().m_ActivePopup.empty());
    EXPECT_EQ(h.Find("Popups/PopupParent")->ChildCount(), 0u) << "closed popups are destroyed";
}

// The waiting list keeps the order of the requests, not of the ids; an inserted id goes in front.
TEST_F(PopupMgrTest, WaitingOrderIsTheRequestOrderAndAnInsertedIdGoesFirst) {
    mgr().ShowPopup(kA);
    mgr().ShowPopup(kC);  // a higher id asked for first
    mgr().ShowPopup(kB);
    EXPECT_THAT(mgr().m_RevPopupList, testing::ElementsAre(kC, kB));
    Settle();
    ASSERT_TRUE(PressClose());
    h.StepFrames(1);
    EXPECT_EQ(Shown(), Name(kC)) << "the first request waiting opens, whatever its id";
    Settle();

    mgr().ShowPopup(kA);
    mgr().ShowPopup(kB);
    mgr().InsertWaitPopup(POPUP::POPUP_QUIT);
    EXPECT_THAT(mgr().m_RevPopupList, testing::ElementsAre(POPUP::POPUP_QUIT, kA, kB));
    ASSERT_TRUE(PressClose());
    h.StepFrames(1);
    EXPECT_EQ(Shown(), Name(POPUP::POPUP_QUIT));
    EXPECT_FALSE(mgr().HasWaitPopup());
}

TEST_F(PopupMgrTest, SameIdWaitsOnceAndReopensAfterItCloses) {
    mgr().ShowPopup(kA);
    mgr().ShowPopup(kA);
    mgr().ShowPopup(kA);
    EXPECT_THAT(mgr().m_RevPopupList, testing::ElementsAre(kA));
    Settle();
    engine::Ref<engine::Node> first(mgr().Popup.Get());
    ASSERT_TRUE(PressClose());
    h.StepFrames(1);
    EXPECT_EQ(Shown(), Name(kA));
    EXPECT_EQ(first.Get(), nullptr) << "the first popup object is gone";
    EXPECT_NE(mgr().Popup.Get(), nullptr);
    EXPECT_THAT(mgr().m_ActivePopup, testing::ElementsAre(kA));
}

TEST_F(PopupMgrTest, RequestsDuringTheTutorialAreLostNotQueued) {
    GLOBAL::bTuto = true;
    mgr().ShowPopup(kA);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(mgr().HasWaitPopup());
    EXPECT_FALSE(GLOBAL::bPopupShow);
    GLOBAL::bTuto = false;
    h.StepSeconds(1);
    EXPECT_EQ(Shown(), "");
}

TEST_F(PopupMgrTest, WaitingPopupIsDroppedWhenTheTutorialStartsBeforeItsTurn) {
    mgr().ShowPopup(kA);
    mgr().ShowPopup(kB);
    Settle();
    GLOBAL::bTuto = true;  // already running when the waiting popup's turn comes
    ASSERT_TRUE(PressClose());
    h.StepFrames(1);
    GLOBAL::bTuto = false;
    h.StepSeconds(1);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(mgr().HasWaitPopup());
}

// The gate opens only when the popup has finished appearing, 0.2 s after it was made, whatever the
// game's time scale (the animation runs on unscaled time).
class PopupGateTest : public PopupMgrTest, public testing::WithParamInterface<float> {};

TEST_P(PopupGateTest, GateOpensWhenTheOpeningAnimationEnds) {
    h.engine().clock().SetTimeScale(GetParam());
    GLOBAL::bTouch = false;  // an opener's button closed it
    mgr().ShowPopup(kA);
    engine::Node* popup = mgr().Popup.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->localScale.x, DEFINE::POPUP_SCALE_MIN);
    h.StepFrames(1, 0.05f);
    EXPECT_GT(popup->localScale.x, 0.3f) << "the popup grows while the game's time stands still";
    h.StepFrames(2, 0.05f);     // 0.15 s
    ASSERT_TRUE(PressClose());  // +1/60 s
    EXPECT_EQ(Shown(), Name(kA)) << "a tap during the opening animation does nothing";
    h.StepFrames(1, 0.02f);  // 0.187 s
    EXPECT_FALSE(GLOBAL::bTouch);
    h.StepFrames(1, 0.02f);  // 0.207 s
    EXPECT_TRUE(GLOBAL::bTouch);
    EXPECT_FLOAT_EQ(popup->localScale.x, DEFINE::POPUP_SCALE_MAX);
    EXPECT_FLOAT_EQ(popup->localScale.y, DEFINE::POPUP_SCALE_MAX);
    ASSERT_TRUE(PressClose());
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(GLOBAL::bTouch);
}

INSTANTIATE_TEST_SUITE_P(TimeScale, PopupGateTest, testing::Values(1.0f, 0.0f),
                         [](const testing::TestParamInfo<float>& p) {
                             return p.param > 0 ? "Running" : "Paused";
                         });

TEST_F(PopupMgrTest, MissingTemplateLogsOneLineAndLeavesTheSceneUsable) {
    const size_t linesBefore = h.LogLines().size();
    mgr().ShowPopup(kMissing);
    EXPECT_EQ(h.LogLines().size(), linesBefore + 1);
    EXPECT_TRUE(h.LogContains(Name(kMissing)));
    EXPECT_FALSE(GLOBAL::bPopupShow) << "nothing on screen must not block the scene";
    EXPECT_FALSE(BlockerUp());
    EXPECT_TRUE(mgr().m_ActivePopup.empty());

    // The same when it opens from the waiting list, and a template without a popup class.
    mgr().ShowPopup(kA);
    mgr().ShowPopup(kMissing);
    Settle();
    ASSERT_TRUE(PressClose());
    h.StepFrames(2);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(GLOBAL::bPopupShow);
    EXPECT_FALSE(BlockerUp());

    mgr().ShowPopup(kNoClass);
    EXPECT_TRUE(h.LogContains("BasePopup not found : "));
    EXPECT_FALSE(GLOBAL::bPopupShow);
    EXPECT_FALSE(BlockerUp());
    h.StepFrames(1);
    EXPECT_EQ(h.Find("Popups/PopupParent")->ChildCount(), 0u) << "the classless object is not left behind";

    mgr().ShowPopup(kB);
    EXPECT_EQ(Shown(), Name(kB)) << "later popups still open";
}

TEST_F(PopupMgrTest, HidePopupNowClosesEvenWhileOpeningAndTheAnimationDoesNotComeBack) {
    GLOBAL::bTouch = false;
    mgr().ShowPopup(kA);
    engine::Node* popup = mgr().Popup.Get();
    h.StepFrames(1, 0.05f);
    mgr().HidePopupNow();
    EXPECT_TRUE(popup->IsDestroyPending());
    EXPECT_FALSE(GLOBAL::bPopupShow);
    EXPECT_TRUE(GLOBAL::bTouch);
    EXPECT_FALSE(BlockerUp());
    EXPECT_TRUE(mgr().m_ActivePopup.empty());
    GLOBAL::bTouch = false;  // a later button press; the dead popup's animation must not reopen it
    h.StepSeconds(0.5);
    EXPECT_FALSE(GLOBAL::bTouch);
    EXPECT_EQ(h.Find("Popups/PopupParent")->ChildCount(), 0u);

    mgr().HidePopupNow();  // nothing shown: no effect
    mgr().HidePopup();
    EXPECT_FALSE(GLOBAL::bTouch);
}

TEST_F(PopupMgrTest, HidePopupByIdClosesOnlyAShownId) {
    mgr().ShowPopup(kA);
    Settle();
    mgr().HidePopup(kB);
    EXPECT_EQ(Shown(), Name(kA));
    mgr().HidePopup(kA);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(GLOBAL::bPopupShow);
    EXPECT_FALSE(BlockerUp());
}

TEST_F(PopupMgrTest, PopupObjectGoneWithoutClosingIsLoggedAndUnblocksTheScene) {
    mgr().ShowPopup(kA);
    Settle();
    h.engine().Destroy(mgr().Popup.Get());
    h.StepFrames(1);
    mgr().HidePopup();
    EXPECT_TRUE(h.LogContains("BasePopup not found : "));
    EXPECT_TRUE(mgr().m_ActivePopup.empty());
    EXPECT_FALSE(BlockerUp());
    EXPECT_FALSE(GLOBAL::bPopupShow);
    mgr().ShowPopup(kB);
    EXPECT_EQ(Shown(), Name(kB));
}

// The back key closes only some popups and reads curIdx for it: curIdx names the popup on screen, not
// the one asked for last.
TEST_F(PopupMgrTest, CurIdxFollowsThePopupOnScreenNotTheRequests) {
    mgr().ShowPopup(POPUP::POPUP_QUIT);
    mgr().ShowPopup(kB);
    EXPECT_EQ(mgr().curIdx, POPUP::POPUP_QUIT);
    Settle();
    ASSERT_TRUE(PressClose());
    h.StepFrames(1);
    EXPECT_EQ(mgr().curIdx, kB);
    EXPECT_EQ(Shown(), Name(kB));
}

TEST_F(PopupMgrTest, NextSceneStartsWithNoPopupsEvenIfTheOldOneHadWaitingOnes) {
    mgr().ShowPopup(kA);
    mgr().ShowPopup(kB);
    PopupMgr* old = PopupMgr::Inst;
    h.engine().scenes().LoadSceneAsync("PopupTestScene");
    GLOBAL::bPopupShow = false;  // the scene loader's part of a scene change
    h.StepFrames(1);
    ASSERT_NE(PopupMgr::Inst, nullptr);
    EXPECT_NE(PopupMgr::Inst, old);
    EXPECT_FALSE(mgr().HasWaitPopup());
    h.StepSeconds(1);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(h.Find("Popups/PopupParent")->ChildCount(), 0u);
}

TEST_F(PopupMgrTest, IdWithoutTemplateNameIsRefused) {
    EXPECT_DEBUG_DEATH(mgr().ShowPopup(POPUP::POPUP_ATT_REQUEST), "no template");
    EXPECT_FALSE(GLOBAL::bPopupShow);
    EXPECT_FALSE(mgr().HasWaitPopup());
}

}  // namespace
