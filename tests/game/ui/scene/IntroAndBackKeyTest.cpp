// Scene tests of the intro's cut sequence (the real intro scene, reached through the real first scene on
// a fresh data directory) and of the back key's rules in a game scene stand-in with a popup manager and
// small test popups made in memory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/popup/BasePopup.h"
#include "game/popup/PopupMgr.h"
#include "game/ui/scene/SceneMgr.h"
#include "services/sound/SOUND.h"

namespace {

using Prj::Popup::PopupMgr;
using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;
using POPUP = DEFINE::POPUP;

// Adds nothing to BasePopup; it exists so that the popup templates below have a class to name, and
// its registration must use the same string as their "class" entry.
class TestPopup : public Prj::Popup::BasePopup {};

// The enum value is the index into POPUP_NAME. The same string serves as the end of the template
// path and as the node's name, which is what lets Shown() be compared with Name(id).
std::string Name(POPUP id) {
    return std::string(DEFINE::POPUP_NAME[static_cast<size_t>(id)]);
}

// Passed to the harness as its setup. TestPopup is registered here next to the game's own
// behaviours, and the in-memory templates take the names that the scene changes will ask for.
void SetupScenes(engine::Engine& e) {
    GLOBAL::ResetForTests();
    Prj::Game::RegisterGameBehaviours(e.registry());
    e.registry().Register<TestPopup>("TestPopup");
    // Only these five popups have a template under the test path, so a test that shows another one
    // needs it added here.
    for (POPUP id : {POPUP::POPUP_CONFIG, POPUP::POPUP_ACHIVEMENT, POPUP::POPUP_QUIT, POPUP::POPUP_REWARD,
                     POPUP::POPUP_DAILY})
        e.templates().AddTemplate("Prefabs/Popup/Test/" + Name(id), R"({"name": ")" + Name(id) +
                                                                        R"(", "size": [500, 400],
            "shape": {"kind": "roundedRect", "fill": "#FFFFFF"}, "behaviours": [{"class": "TestPopup"}]})");
    // Stored under the real scene's name, so the intro's own change to the game scene lands here.
    // sPopupPath must match the prefix used for the test popups above, and goParent and gBlocker
    // name two of the children.
    e.templates().AddTemplate("Scenes/GameScene", R"({"size": [750, 1136], "children": [
        {"name": "SoundMgr", "behaviours": [{"class": "SoundMgr"}]},
        {"name": "Popups", "behaviours": [{"class": "PopupMgr",
            "fields": {"goParent": "PopupParent", "gBlocker": "Blocker"},
            "values": {"sPopupPath": "Prefabs/Popup/Test/"}}],
         "children": [{"name": "Blocker", "template": "Prefabs/Popup/Common/PopupBlocker"},
                      {"name": "PopupParent"}]}]})");
    // A scene with no PopupMgr in it, for the test that presses back where there is none.
    e.templates().AddTemplate("Scenes/GameScene_Minigame00", R"({"size": [750, 1136]})");
}

engine::HarnessOptions FirstSceneOptions() {
    engine::HarnessOptions o;
    o.scene = "FirstScene";
    o.setup = SetupScenes;
    return o;
}

// Each test gets its own harness, started in the first scene. The destructor's body runs before h
// is destroyed, so the globals are reset while the engine still exists.
class FlowTest : public testing::Test {
protected:
    FlowTest() : h(FirstSceneOptions()) {}
    ~FlowTest() override { GLOBAL::ResetForTests(); }

    std::string Scene() { return h.engine().scenes().ActiveSceneName(); }
    // Frames of 1/60 s until the scene is `name`; false if it does not come within `limit` seconds.
    bool StepUntilScene(const std::string& name, double limit) {
        // Going one frame at a time stops on the first frame that shows the scene, which gives the
        // intro's timeline its zero point. A limit of 1 allows 60 frames, and none is run if the
        // scene is already there.
        for (int i = 0; i < static_cast<int>(limit * 60) && Scene() != name; ++i) h.StepFrames(1);
        return Scene() == name;
    }
    engine::Node* Cut(int i) { return h.Find("Cut" + std::to_string(i)); }

    engine::SceneHarness h;
};

// --- The intro ----------------------------------------------------------------------------------------

struct CutState {
    bool active;
    float x, y, scale;  // expected only where the cut has come to rest (NAN: moving, not checked)
};

// The times must ascend, because the test steps by the difference from one checkpoint to the next.
struct IntroCheckpoint {
    double t;  // seconds since the intro scene activated, halfway between two steps
    CutState cuts[5];
};

// NaN is unequal even to itself, so a value marked M has to be recognised with std::isnan, not
// with ==.
constexpr float M = NAN;
const IntroCheckpoint kTimeline[] = {
    {0.5, {{true, M, 385, 1}, {false, M, M, M}, {false, M, M, M}, {false, M, M, M}, {false, M, M, M}}},
    {1.5, {{true, 0, 385, 1}, {true, M, 45, 1}, {false, M, M, M}, {false, M, M, M}, {false, M, M, M}}},
    {2.25, {{true, 0, 385, 1}, {true, 0, 45, 1}, {true, 0, M, 1}, {false, M, M, M}, {false, M, M, M}}},
    {2.75, {{true, 0, 385, 1}, {true, 0, 45, 1}, {true, 0, -300, 1}, {false, M, M, M}, {false, M, M, M}}},
    {3.5, {{false, M, M, M}, {false, M, M, M}, {false, M, M, M}, {true, 0, M, 1}, {false, M, M, M}}},
    {4.3, {{false, M, M, M}, {false, M, M, M}, {false, M, M, M}, {true, 0, 466, 1}, {true, 0, M, M}}},
    {4.85, {{false, M, M, M}, {false, M, M, M}, {false, M, M, M}, {true, 0, 466, 1}, {true, 0, -185, 1.5}}},
};

TEST_F(FlowTest, IntroPlaysItsFiveCutsInOrderAndOpensTheGameSceneAfterAboutFiveSeconds) {
    ASSERT_TRUE(StepUntilScene("IntroScene", 1));
    double t = 0;
    for (const IntroCheckpoint& c : kTimeline) {
        // Steps only the remainder: from 1.5 to 2.25 s that is 0.75 s, or 45 frames.
        h.StepSeconds(c.t - t, 1.0f / 60);
        t = c.t;
        ASSERT_EQ(Scene(), "IntroScene") << "at " << t << " s";
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE("cut " + std::to_string(i) + " at " + std::to_string(t) + " s");
            const CutState& want = c.cuts[i];
            engine::Node* cut = Cut(i);
            ASSERT_NE(cut, nullptr);
            EXPECT_EQ(cut->activeSelf(), want.active);
            if (!std::isnan(want.x)) {
                EXPECT_NEAR(cut->localPosition.x, want.x, 0.01f);
            }
            if (!std::isnan(want.y)) {
                EXPECT_NEAR(cut->localPosition.y, want.y, 0.01f);
            }
            if (!std::isnan(want.scale)) {
                EXPECT_NEAR(cut->localScale.x, want.scale, 0.001f);
            }
        }
    }
    // 1 + 1 + 0.5 + 0.5 + 1 + 0.6 + 0.5 = 5.1 s, and the new scene activates a frame later.
    h.StepSeconds(5.0 - t, 1.0f / 60);
    EXPECT_EQ(Scene(), "IntroScene");
    // From 5.0 to 5.2 s, so the two scene checks enclose the expected change at 5.1 s and its
    // extra frame.
    h.StepSeconds(0.2, 1.0f / 60);
    EXPECT_EQ(Scene(), "GameScene");
    EXPECT_EQ(GLOBAL::CurrentSceneIdx, static_cast<int>(DEFINE::SCENE::GAME));
    // ElementsAre compares the whole list in order, so a repeated, missing or additional clip
    // fails as well.
    EXPECT_THAT(h.PlayedClips(),
                testing::ElementsAre(SOUND::BGM_GAME, SOUND::SFX_INTRO, SOUND::SFX_LEVELUP2));
}

TEST_F(FlowTest, IntroWithoutItsFiveCutsSaysSoAndGoesOnToTheGameScene) {
    // Replaces the intro's template while the first scene is still showing; it has to happen
    // before the step that opens the intro.
    h.engine().templates().AddTemplate("Scenes/IntroScene", R"({"size": [750, 1136], "children": [
        {"name": "Cut0"}, {"name": "Cut1"}],
        "behaviours": [{"class": "IntroMgr", "fields": {"gCut": ["Cut0", "Cut1"]}}]})");
    ASSERT_TRUE(StepUntilScene("IntroScene", 1));
    EXPECT_TRUE(h.LogContains("IntroMgr: the intro needs 5 cuts, its template has 2"));
    // Two frames are far less than the intro's five seconds, so this also shows that no cut is
    // waited for.
    h.StepFrames(2);
    EXPECT_EQ(Scene(), "GameScene");
}

// --- The back key -------------------------------------------------------------------------------------

class BackKeyTest : public FlowTest {
protected:
    // Seven seconds leave room for the start-up and the 5.1 s intro. EXPECT is used because the
    // ASSERT macros return from the function, which a constructor does not allow.
    BackKeyTest() { EXPECT_TRUE(StepUntilScene("GameScene", 7)); }
    // Valid only in a scene that has a popup manager; Shown() checks for null itself.
    PopupMgr& popups() { return *PopupMgr::Inst; }
    // The popup on screen, "" when none (one being destroyed counts as gone).
    std::string Shown() {
        engine::Node* p = PopupMgr::Inst ? PopupMgr::Inst->Popup.Get() : nullptr;
        return p && !p->IsDestroyPending() ? p->name : "";
    }
    void Back() {
        h.PressBack();
        h.StepFrames(1);
    }
    void Settle() { h.StepSeconds(0.3); }  // the opening animation ends and opens the touch gate
};

TEST_F(BackKeyTest, BackWithNoPopupOpensTheQuitPopupAndBackAgainClosesIt) {
    ASSERT_NE(PopupMgr::Inst, nullptr);
    Back();
    EXPECT_EQ(Shown(), Name(POPUP::POPUP_QUIT));
    EXPECT_EQ(popups().curIdx, POPUP::POPUP_QUIT);
    EXPECT_TRUE(GLOBAL::bPopupShow);
    Settle();
    // Back closes a popup only while the touch gate is open, so the second press below depends on
    // this.
    ASSERT_TRUE(GLOBAL::bTouch);
    // The intro has already played clips, so the click is measured as exactly one more than
    // before.
    const size_t clipsBefore = h.PlayedClips().size();
    Back();
    EXPECT_EQ(Shown(), "");
    ASSERT_EQ(h.PlayedClips().size(), clipsBefore + 1);
    EXPECT_EQ(h.PlayedClips().back(), SOUND::SFX_BTN0);
    EXPECT_FALSE(GLOBAL::bPopupShow);
    EXPECT_TRUE(GLOBAL::bTouch) << "closing opens the gate again";
}

// Every popup is tried with the gate closed and then open. The closed gate must stop back for all
// five; the open one separates the three that close from the two that stay.
TEST_F(BackKeyTest, BackClosesOnlySettingsAchievementsAndQuitAndOnlyWhileTheyAcceptTouches) {
    struct Case {
        POPUP popup;
        bool closes;
    };
    for (Case c :
         {Case{POPUP::POPUP_CONFIG, true}, Case{POPUP::POPUP_ACHIVEMENT, true}, Case{POPUP::POPUP_QUIT, true},
          Case{POPUP::POPUP_REWARD, false}, Case{POPUP::POPUP_DAILY, false}}) {
        SCOPED_TRACE(Name(c.popup));
        popups().ShowPopup(c.popup);
        ASSERT_EQ(Shown(), Name(c.popup));
        Settle();
        GLOBAL::bTouch = false;  // a button of the popup has just acted
        Back();
        EXPECT_EQ(Shown(), Name(c.popup));
        GLOBAL::bTouch = true;
        Back();
        EXPECT_EQ(Shown(), c.closes ? "" : Name(c.popup));
        // Popups that ignore back are closed by hand, so the next case starts with an empty
        // screen.
        if (!c.closes) popups().HidePopupNow();
        h.StepFrames(1);
        ASSERT_EQ(Shown(), "");
        ASSERT_TRUE(popups().m_RevPopupList.empty()) << "the back key must not queue the quit popup";
    }
}

TEST_F(FlowTest, BackDuringStartUpAndTheIntroDoesNothing) {
    h.PressBack();
    h.StepFrames(1);
    ASSERT_TRUE(StepUntilScene("IntroScene", 1));
    // The presses fall at about 1, 2 and 3 s, all inside the 5.1 s intro. About 2 s then remain,
    // within the 3 s limit below.
    for (int i = 0; i < 3; ++i) {
        h.StepSeconds(1);
        h.PressBack();
        h.StepFrames(1);
    }
    EXPECT_EQ(Scene(), "IntroScene");
    // With no popup manager in these scenes, the missing message shows that back stopped before
    // looking for one, unlike in the mini-game scene.
    EXPECT_FALSE(h.LogContains("PopupMgr not found"));
    ASSERT_TRUE(StepUntilScene("GameScene", 3)) << "the intro cannot be skipped, but it does end";
}

TEST_F(BackKeyTest, BackInASceneWithoutPopupManagerLogsAndGoesOn) {
    Prj::Manager::SceneMgr::Inst->ChangeScene(DEFINE::SCENE::MINI1);
    // The change is not immediate: the new scene activates on a later frame.
    h.StepFrames(2);
    ASSERT_EQ(Scene(), "GameScene_Minigame00");
    Back();
    EXPECT_TRUE(h.LogContains("PopupMgr not found : "));
    EXPECT_EQ(Scene(), "GameScene_Minigame00");
}

}  // namespace

namespace {

// The whole way with the real scenes: what the program does on an empty data directory.
TEST(SceneFlowRealScenes, FreshStartReachesTheRealGameSceneWhereBackOpensTheQuitPopup) {
    // This test has no fixture and its setup only registers behaviours, so it resets the globals
    // itself, before the harness starts the game.
    GLOBAL::ResetForTests();
    engine::HarnessOptions o;
    o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
    engine::SceneHarness h(o);
    h.StepSeconds(6);
    ASSERT_EQ(h.engine().scenes().ActiveSceneName(), "GameScene");
    ASSERT_NE(PopupMgr::Inst, nullptr) << "the game scene carries a popup manager";
    // The tutorial's two opening pages (2 s each, no popup while they wait) go by themselves.
    h.StepSeconds(5);
    ASSERT_FALSE(GLOBAL::bTuto);
    // The greeting popups of a first start (if any) close first, so the back key meets an empty screen.
    for (int i = 0; i < 10 && GLOBAL::bPopupShow; ++i) {
        PopupMgr::Inst->HidePopupNow();
        h.StepFrames(1);
    }
    ASSERT_FALSE(GLOBAL::bPopupShow);
    h.PressBack();
    h.StepFrames(1);
    EXPECT_EQ(PopupMgr::Inst->curIdx, POPUP::POPUP_QUIT);
    EXPECT_TRUE(GLOBAL::bPopupShow);
    GLOBAL::ResetForTests();
}

}  // namespace
