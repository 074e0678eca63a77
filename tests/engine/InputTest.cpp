/*
 * Drives the engine's input from posted events to what behaviours see: button handlers, gestures,
 * scroll views and keys. Pointer events are posted in screen pixels and take effect in the next
 * Step, so tests post, step and then check. A press goes to the topmost input node under the
 * point; where there is none it reaches the gesture subscribers. The fixture therefore keeps two
 * records, the presses of Panel and the events of Gestures, and several tests check both to tell a
 * swallowed press from one that fell through.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "EngineTestSupport.h"
#include "core/log/Log.h"
#include "engine/input/ScrollControl.h"

namespace {

// Buttons name their handler by string, and these are the names. They are registered in Awake,
// which runs as the behaviour is attached to an active node, so they exist before the first tap.
class Panel : public engine::Behaviour {
public:
    std::vector<std::string> presses;
    void Awake() override {
        RegisterHandler("TouchA", [this] { presses.push_back("A"); });
        RegisterHandler("TouchB", [this] { presses.push_back("B"); });
        RegisterHandler("TouchSelect", [this](int i) { presses.push_back("Select" + std::to_string(i)); });
    }
};

class Gestures : public engine::Behaviour {
public:
    std::vector<std::string> events;
    void Awake() override {
        SubscribeGestures({
            .onTouchStart = [this](const engine::TouchEvent& e) { Note("touch", e); },
            .onDragStart = [this](const engine::TouchEvent& e) { Note("dragStart", e); },
            .onDragMove = [this](const engine::TouchEvent& e) { Note("dragMove", e); },
            .onDragEnd = [this](const engine::TouchEvent& e) { Note("dragEnd", e); },
        });
    }
    engine::TouchEvent last;

private:
    void Note(const char* what, const engine::TouchEvent& e) {
        events.push_back(what);
        last = e;
    }
};

// The engine must stay the first member: the others are initialised from it in declaration order.
struct Input : testing::Test {
    engine::Engine engine;
    engine::Node* canvas = engine.CreateNode("Canvas");
    Panel* panel = canvas->AddBehaviour<Panel>();
    Gestures* gestures = engine.CreateNode("Touch")->AddBehaviour<Gestures>();

    // `at` is relative to the parent, so it equals a canvas point only while the ancestors sit
    // unscaled at the origin. The default size reaches 100 to each side and 50 up and down.
    engine::Node* AddButton(engine::Node* parent, const char* name, const char* handler, engine::Vec2 at,
                            engine::Vec2 size = {200, 100}) {
        engine::Node* b = parent->CreateChild(name);
        b->localPosition = {at.x, at.y, 0};
        b->size = size;
        b->button = engine::Button{.onClick = handler};
        return b;
    }
    // Points are given on the canvas and converted with the engine's camera, so callers need not
    // know the screen size. The caller must Step before looking at results.
    void Post(engine::PointerPhase phase, engine::Vec2 canvasPoint, int id = 0) {
        engine.PostPointer({phase, id, engine.camera().CanvasToScreen(canvasPoint)});
    }
    // Press and release fall in one frame, so a single Step has to handle both in order.
    void Tap(engine::Vec2 p) {
        Post(engine::PointerPhase::Down, p);
        Post(engine::PointerPhase::Up, p);
        engine.Step(0.016f);
    }
};

TEST_F(Input, TapOnAButtonRunsItsHandlerAndIsNoTouch) {
    AddButton(canvas, "A", "TouchA", {0, 0});
    Tap({50, 20});
    EXPECT_THAT(panel->presses, testing::ElementsAre("A"));
    EXPECT_TRUE(gestures->events.empty());
}

TEST_F(Input, ButtonsUnderInactiveParentsOrNotInteractableAreNotHit) {
    engine::Node* hidden = canvas->CreateChild("Hidden");
    AddButton(hidden, "A", "TouchA", {0, 0});
    hidden->SetActive(false);
    AddButton(canvas, "B", "TouchB", {0, 300})->button->interactable = false;
    Tap({0, 0});
    Tap({0, 300});
    EXPECT_TRUE(panel->presses.empty());
    // The disabled button still swallows the press (no training tap through it), the hidden one does not.
    EXPECT_THAT(gestures->events, testing::ElementsAre("touch"));
}

TEST_F(Input, TopmostButtonByDrawOrderWinsAndSortingOrderBeatsTreeOrder) {
    engine::Node* low = AddButton(canvas, "Low", "TouchA", {0, 0});
    AddButton(canvas, "High", "TouchB", {0, 0});
    Tap({0, 0});
    EXPECT_THAT(panel->presses, testing::ElementsAre("B"));  // later in the tree: on top
    low->sortingOrder = 5;
    Tap({0, 0});
    EXPECT_THAT(panel->presses, testing::ElementsAre("B", "A"));
}

TEST_F(Input, BlockerOverButtonsSwallowsPresses) {
    AddButton(canvas, "A", "TouchA", {0, 0});
    // Created after the button, so it is drawn above it, and as large as the canvas. It has no
    // handler to run: the press just ends there.
    engine::Node* blocker = canvas->CreateChild("Blocker");
    blocker->size = {750, 1136};
    blocker->raycastTarget = true;
    Tap({0, 0});
    EXPECT_TRUE(panel->presses.empty());
    EXPECT_TRUE(gestures->events.empty());
    blocker->SetActive(false);
    Tap({0, 0});
    EXPECT_THAT(panel->presses, testing::ElementsAre("A"));
}

// The hit test steps over subtrees that hold no input part: a part that comes, goes or moves at run time,
// deep in a subtree that had none, is seen at once (a tap at the origin each time). `away` is a node
// of the scene beside the canvas, made and destroyed with each case.
TEST_F(Input, InputPartsThatComeGoOrMoveAtRunTimeAreSeenByTheNextTap) {
    // `change` alters the scene between two taps at the origin; `presses` and `touches` are what
    // the second tap must leave. Both empty means that the tap was swallowed.
    struct Case {
        const char* name;
        std::function<void(Input&, engine::Node& deep, engine::Node& away)> change;
        std::vector<std::string> presses;
        std::vector<std::string> touches;
    };
    const std::vector<Case> cases = {
        {"a button set on a node without one",
         [](Input&, engine::Node& deep, engine::Node&) { deep.button = engine::Button{.onClick = "TouchA"}; },
         {"A"},
         {}},
        {"a button emplaced",
         [](Input&, engine::Node& deep, engine::Node&) { deep.button.emplace().onClick = "TouchB"; },
         {"B"},
         {}},
        {"a raycast target set over a button blocks it",
         [](Input& t, engine::Node& deep, engine::Node& away) {
             t.AddButton(&away, "Under", "TouchA", {0, 0}, {750, 1136});
             t.canvas->SetAsLastSibling();  // the deep node above the button
             deep.raycastTarget = true;
         },
         {},
         {}},
        {"a scroll view swallows the tap",
         [](Input&, engine::Node& deep, engine::Node&) { deep.scroll = engine::ScrollView{}; },
         {},
         {}},
        {"a button made under an inactive node that is then shown",
         [](Input& t, engine::Node& deep, engine::Node&) {
             engine::Node* hidden = deep.CreateChild("Hidden");
             hidden->SetActive(false);
             t.AddButton(hidden, "Late", "TouchB", {0, 0});
             hidden->SetActive(true);
         },
         {"B"},
         {}},
        {"a button moved in from an inactive node",
         [](Input& t, engine::Node& deep, engine::Node& away) {
             away.SetActive(false);
             t.AddButton(&away, "Moved", "TouchA", {0, 0})->SetParent(&deep);
         },
         {"A"},
         {}},
        {"a copy of a button placed in the subtree",
         [](Input& t, engine::Node& deep, engine::Node& away) {
             // The source is hidden after it was made, so only the copy under `deep` can answer
             // with B.
             engine::Node* source = t.AddButton(&away, "Source", "TouchB", {0, 0});
             away.SetActive(false);
             t.engine.Clone(*source, &deep);
         },
         {"B"},
         {}},
        {"a button set and taken off again",
         [](Input&, engine::Node& deep, engine::Node&) {
             deep.button = engine::Button{.onClick = "TouchA"};
             deep.button.reset();
         },
         {},
         {"touch"}},
        {"a button moved out of the subtree",
         [](Input& t, engine::Node& deep, engine::Node& away) {
             // SetParent without a second argument keeps the local position, so the button moves
             // to y = 500, covers 450 to 550 and no longer lies under the tap.
             away.localPosition = {0, 500, 0};
             t.AddButton(&deep, "Leaving", "TouchA", {0, 0})->SetParent(&away);
         },
         {},
         {"touch"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel->presses.clear();
        gestures->events.clear();
        engine::Node* group = canvas->CreateChild("Group");
        engine::Node* deep = group->CreateChild("Inner")->CreateChild("Deep");
        deep->size = {200, 100};
        engine::Node* away = engine.CreateNode("Away");
        Tap({0, 0});  // the subtree holds no input part yet: the tap is a touch
        ASSERT_THAT(gestures->events, testing::ElementsAre("touch"));
        gestures->events.clear();
        // The tap before the change matters: anything remembered about an empty subtree would be
        // in place by now and, if kept, would hide the new part.
        c.change(*this, *deep, *away);
        Tap({0, 0});
        EXPECT_EQ(panel->presses, c.presses);
        EXPECT_EQ(gestures->events, c.touches);
        engine.Destroy(group);
        engine.Destroy(away);
        // Destroy waits for the end of the frame, so without this Step the old parts would still
        // lie under the first tap of the next case.
        engine.Step(0.016f);
    }
}

TEST_F(Input, ReleasingOffTheButtonCancelsThePress) {
    AddButton(canvas, "A", "TouchA", {0, 0});
    Post(engine::PointerPhase::Down, {0, 0});
    Post(engine::PointerPhase::Move, {0, 400});
    Post(engine::PointerPhase::Up, {0, 400});
    engine.Step(0.016f);
    EXPECT_TRUE(panel->presses.empty());
}

TEST_F(Input, HandlersFoundThroughTargetOrAnywhereInTheSceneAndTakeTheirArgument) {
    // This branch holds no Panel, which sits on the canvas, so the name has to be found by looking
    // through the scene. The argument 1 is passed to the int handler and gives "Select1".
    engine::Node* elsewhere = engine.CreateNode("Bar");
    engine::Node* tab = AddButton(elsewhere, "Tab", "TouchSelect", {0, 0});
    tab->button->argument = 1;
    Tap({0, 0});
    EXPECT_THAT(panel->presses, testing::ElementsAre("Select1"));
    core::LogCapture log;
    AddButton(elsewhere, "Broken", "TouchNothing", {0, 300});
    Tap({0, 300});
    EXPECT_EQ(log.Count("no handler 'TouchNothing'"), 1u);
}

TEST_F(Input, DragGivesTouchStartDragStartMovesAndEndWithScreenPositions) {
    Post(engine::PointerPhase::Down, {0, 0});
    Post(engine::PointerPhase::Move, {4, 0});  // inside the threshold: nothing yet
    Post(engine::PointerPhase::Move, {30, 0});
    Post(engine::PointerPhase::Move, {60, 10});
    Post(engine::PointerPhase::Up, {90, 10});
    engine.Step(0.016f);
    // The move to 4 adds nothing, the one to 30 starts the drag, the one to 60 is the only
    // dragMove, and the release at 90 ends it. startScreen stays at the press point, not at the
    // point where the threshold was passed.
    EXPECT_THAT(gestures->events, testing::ElementsAre("touch", "dragStart", "dragMove", "dragEnd"));
    const engine::Camera& cam = engine.camera();
    EXPECT_EQ(gestures->last.startScreen, cam.CanvasToScreen({0, 0}));
    EXPECT_EQ(gestures->last.screen, cam.CanvasToScreen({90, 10}));
}

TEST_F(Input, ShortTapIsATouchWithoutDrag) {
    Tap({100, 100});
    EXPECT_THAT(gestures->events, testing::ElementsAre("touch"));
}

TEST_F(Input, GestureSubscriptionEndsWithItsBehaviour) {
    auto* other = engine.CreateNode("Other")->AddBehaviour<Gestures>();
    engine.Destroy(gestures->node());
    engine.Step(0.016f);
    Tap({0, 0});  // a dangling handler would run on freed memory here
    EXPECT_THAT(other->events, testing::ElementsAre("touch"));
}

TEST_F(Input, BackKeyIsSeenForOneFrame) {
    engine.PostKey({engine::Key::Back, true});
    engine.Step(0.016f);
    EXPECT_TRUE(engine.input().WasBackPressed());
    // Nothing more is posted: the next Step alone clears the flag.
    engine.Step(0.016f);
    EXPECT_FALSE(engine.input().WasBackPressed());
}

TEST_F(Input, KeysReachNoOneWhileTheirHolderIsActive) {
    engine::Node* overlay = canvas->CreateChild("Overlay");
    engine.input().HoldKeysWhile(overlay);
    // True if either key got through, so a false answer proves that both were held back.
    const auto pressed = [this] {
        engine.PostKey({engine::Key::Back, true});
        engine.PostKey({engine::Key::Digit1, true});
        engine.Step(0.016f);
        return engine.input().WasBackPressed() || engine.input().WasKeyPressed(engine::Key::Digit1);
    };
    EXPECT_FALSE(pressed()) << "held";
    overlay->SetActive(false);
    EXPECT_TRUE(pressed()) << "an inactive holder holds nothing";
    overlay->SetActive(true);
    EXPECT_FALSE(pressed()) << "held again";
    // No release call is made; the hold must end with the node, which is gone only after a Step.
    engine.Destroy(overlay);
    engine.Step(0.016f);
    EXPECT_TRUE(pressed()) << "released with its holder";
}

// At position n the content's top edge stands at 200 + (1 - n) * 1000, since the pivot is on that
// edge and the range is 1400 - 400. The row's centre is 50 below it, at y = 150 when n is 1.
struct Scrolling : Input {
    engine::Node* view = nullptr;
    engine::Node* content = nullptr;
    void SetUp() override {
        view = canvas->CreateChild("View");
        view->size = {600, 400};  // centre pivot: top edge at y = 200
        view->scroll = engine::ScrollView{};
        content = view->CreateChild("Content");
        content->pivot = {0.5f, 1};
        content->size = {600, 1400};  // 1000 units to scroll
        view->scroll->content = content;
        AddButton(content, "Row", "TouchA", {0, -50});
        engine::SetScrollPosition(*view, 1);
    }
};

TEST_F(Scrolling, NormalisedPositionOneIsTheTopAndZeroTheBottom) {
    EXPECT_FLOAT_EQ(content->localPosition.y, 200);
    engine::SetScrollPosition(*view, 0);
    EXPECT_FLOAT_EQ(content->localPosition.y, 1200);
    engine::SetScrollPosition(*view, 7);
    EXPECT_FLOAT_EQ(view->scroll->normalizedPosition, 1);
}

TEST_F(Scrolling, DragUpScrollsTowardsTheBottomAndCancelsTheRowPress) {
    Post(engine::PointerPhase::Down, {0, 150});  // on the row
    Post(engine::PointerPhase::Move, {0, 200});
    Post(engine::PointerPhase::Move, {0, 400});
    Post(engine::PointerPhase::Up, {0, 400});
    engine.Step(0.016f);
    // The pointer rose by 400 - 150 = 250, so 1 - 0.25 = 0.75: the threshold is not taken off, and
    // the drag goes on after leaving the view at y = 200.
    EXPECT_NEAR(view->scroll->normalizedPosition, 1 - 250.0f / 1000.0f, 1e-4);
    EXPECT_TRUE(panel->presses.empty());
    EXPECT_TRUE(gestures->events.empty());
}

TEST_F(Scrolling, WheelScrollsAndClampsAtTheEnds) {
    engine.PostWheel({engine.camera().CanvasToScreen({0, 0}), -2});
    engine.Step(0.016f);
    // A wheel value of -2 moves the content by 120, so one unit is worth 60. The 50 posted next
    // would be 3000, far past the top, and stops at 1.
    EXPECT_NEAR(view->scroll->normalizedPosition, 1 - 120.0f / 1000.0f, 1e-4);
    engine.PostWheel({engine.camera().CanvasToScreen({0, 0}), 50});
    engine.Step(0.016f);
    EXPECT_FLOAT_EQ(view->scroll->normalizedPosition, 1);
}

TEST_F(Scrolling, RowsScrolledOutOfTheViewportAreNotHit) {
    engine::SetScrollPosition(*view, 0);  // the row is now 1000 units above the view
    Tap({0, 150});
    EXPECT_TRUE(panel->presses.empty());
    engine::SetScrollPosition(*view, 1);
    Tap({0, 150});
    EXPECT_THAT(panel->presses, testing::ElementsAre("A"));
}

}  // namespace
