/*
 * Plays a small scene through the harness the way a player would, by pressing, tapping, dragging
 * and letting time pass, and checks what the harness reports back. Building the harness runs the
 * setup function, loads the named scene and puts the fixed wall clock and a temporary data
 * directory in place; its destructor undoes the last two. Presses go through the hit test, so a
 * button under another target refuses them. The tests read texts, clips, log lines and the clock
 * after these actions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/time/WallClock.h"
#include "engine/audio/AudioBackend.h"
#include "engine/files/DataDir.h"
#include "engine/harness/SceneHarness.h"
#include "engine/scene/Behaviour.h"
#include "engine/template/Binder.h"
#include "engine/time/SteppedWallClock.h"

namespace {

// A tiny scene: a counter label, a button that counts and clicks, a second button under a cover.
class CounterMgr : public engine::Behaviour {
public:
    engine::Node* tCount = nullptr;
    int count = 0;
    // The name given here is the key under "fields" in the scene's JSON, whose value "Count" is
    // the node to look up. The handler below uses the pointer without a check, so the field must
    // be bound by the time a button is pressed.
    void Bind(engine::Binder& b) override { b.BindNode("tCount", tCount); }
    void Awake() override {
        RegisterHandler("TouchCount", [this] {
            ++count;
            tCount->text->value = std::to_string(count);
            // The full resource path goes in, while the harness lists the clip by its last part,
            // "BTNClick".
            engine::AudioBackend::Current().PlayEffect("Sound/SFX/BTNClick");
            core::Log::Info("counted " + std::to_string(count) + " at " +
                            core::WallClock::CurrentNow().ToString());
        });
    }
};

// The class has to be registered before the scene is built, because the JSON refers to it by name.
// Cover shares BtnHidden's position, is twice as large in both directions and comes later among
// the siblings, so it takes the hit in front of the button.
void Setup(engine::Engine& e) {
    e.registry().Register<CounterMgr>("CounterMgr");
    e.templates().AddTemplate("Scenes/TestScene", R"({"children": [{"name": "Canvas",
        "behaviours": [{"class": "CounterMgr", "fields": {"tCount": "Count"}}],
        "children": [
          {"name": "Count", "size": [200, 60], "position": [0, 300], "text": {"value": "0"}},
          {"name": "BtnCount", "size": [200, 100], "button": {"onClick": "TouchCount"}},
          {"name": "BtnHidden", "size": [200, 100], "position": [0, -300], "button": {"onClick": "TouchCount"}},
          {"name": "Cover", "size": [400, 200], "position": [0, -300], "raycastTarget": true}
        ]}]})");
}

engine::HarnessOptions Options() {
    engine::HarnessOptions o;
    o.scene = "TestScene";
    // One minute before midnight, so that a test can cross into the next day with little stepping.
    o.start = core::DateTime::FromCivil(2017, 12, 24, 23, 59, 0);
    o.setup = Setup;
    return o;
}

TEST(SceneHarness, PressesButtonsAndReadsTextsClipsAndLogLines) {
    engine::SceneHarness h(Options());
    EXPECT_EQ(h.engine().scenes().ActiveSceneName(), "TestScene");
    EXPECT_TRUE(h.LogContains("scene activated: TestScene"));
    EXPECT_EQ(h.TextOf("Canvas/Count"), "0");
    ASSERT_TRUE(h.Press("Canvas/BtnCount"));
    ASSERT_TRUE(h.Press("Canvas/BtnCount"));
    EXPECT_EQ(h.TextOf("Canvas/Count"), "2");
    EXPECT_THAT(h.PlayedClips(), testing::ElementsAre("BTNClick", "BTNClick"));
    EXPECT_TRUE(h.IsActive("Canvas/BtnCount"));
    // A path that leads to no node counts as inactive.
    EXPECT_FALSE(h.IsActive("Canvas/Nothing"));
}

TEST(SceneHarness, RefusesButtonsThatAreCoveredMissingOrInactive) {
    engine::SceneHarness h(Options());
    EXPECT_FALSE(h.Press("Canvas/BtnHidden"));
    // The refusal is logged with the full path of the node that was in the way.
    EXPECT_TRUE(h.LogContains("TestScene/Canvas/Cover'"));
    EXPECT_FALSE(h.Press("Canvas/NoSuchButton"));
    h.Find("Canvas/BtnCount")->SetActive(false);
    EXPECT_FALSE(h.Press("Canvas/BtnCount"));
    // None of the three refused presses reached the handler, although BtnHidden and BtnCount both
    // name it.
    EXPECT_EQ(h.TextOf("Canvas/Count"), "0");
}

TEST(SceneHarness, WallClockStartsAtTheFixedDateAndRunsWithSteppedTime) {
    engine::SceneHarness h(Options());
    core::DateTime start = core::WallClock::CurrentNow();
    EXPECT_EQ(start.Year(), 2017);
    // 23:59:00 plus 90 s is 00:00:30 on the 25th.
    h.StepSeconds(90);
    EXPECT_EQ(core::WallClock::CurrentNow().MillisecondsSince(start), 90'000);
    EXPECT_EQ(core::WallClock::CurrentNow().Day(), 25);  // past midnight
    // This moves the wall clock alone, without stepping the engine: 3,600,000 ms more gives
    // 01:00:30.
    h.wallClock().Advance(3'600'000);                    // an hour away from the game
    EXPECT_EQ(core::WallClock::CurrentNow().Hour(), 1);
}

TEST(SceneHarness, UsesATemporaryDataDirectoryAndRestoresEverything) {
    // Kept outside the block so that the path can still be checked once the harness and its
    // directory are gone.
    std::filesystem::path dir;
    {
        engine::SceneHarness h(Options());
        dir = h.dataDir();
        EXPECT_EQ(engine::DataDir::Current(), dir);
        EXPECT_TRUE(std::filesystem::is_directory(dir));
    }
    EXPECT_FALSE(std::filesystem::exists(dir));
    EXPECT_NE(engine::DataDir::Current(), dir);
    EXPECT_EQ(core::WallClock::CurrentNow().Year(), 2000);  // the "not installed" clock again
}

TEST(SceneHarness, TapAndDragReachGestureHandlers) {
    class Touches : public engine::Behaviour {
    public:
        std::vector<std::string> seen;
        void Awake() override {
            SubscribeGestures({.onTouchStart = [this](const engine::TouchEvent&) { seen.push_back("touch"); },
                               .onDragStart = [this](const engine::TouchEvent&) { seen.push_back("start"); },
                               .onDragMove = [this](const engine::TouchEvent&) { seen.push_back("move"); },
                               .onDragEnd = [this](const engine::TouchEvent&) { seen.push_back("end"); }});
        }
    };
    engine::SceneHarness h(Options());
    auto* t = h.engine().CreateNode("Touches")->AddBehaviour<Touches>();
    h.Tap({0, 500});
    h.Tap({0, 0});  // on the button: no touch
    // Four steps give one start and three moves, framed by the touch and the end. With the touch
    // of the first tap that makes the seven entries below; the tap on the button adds none.
    h.Drag({-200, 450}, {200, 450}, 4);
    EXPECT_THAT(t->seen, testing::ElementsAre("touch", "touch", "start", "move", "move", "move", "end"));
}

}  // namespace
