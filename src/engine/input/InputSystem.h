#pragma once
// Turns pointer events into button presses and gestures, in the engine's input stage.
//
// A press goes to the topmost node under the pointer that takes input (a button, or a node with
// `raycastTarget`: blockers, panels), among nodes active in the hierarchy and inside their masks. If that
// node or an ancestor has a Button, releasing over the same button clicks it (an interactable one). If
// the press lands on no such node, it becomes a touch: touch start at once, drag start once it has moved
// past the drag threshold, drag move on each move after, drag end on release. A drag that starts inside
// a scroll view scrolls it instead and cancels the press. Escape (Key::Back) sets WasBackPressed for the
// frame in which it is processed; every key pressed in a frame is kept for WasKeyPressed.
#include <optional>
#include <vector>

#include "engine/input/InputEvents.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {

class Engine;
class Node;

class InputSystem {
public:
    explicit InputSystem(Engine& engine);

    void Post(const PointerEvent& event) { queue_.push_back({Queued::Pointer, event, {}, {}}); }
    void Post(const WheelEvent& event) { queue_.push_back({Queued::Wheel, {}, event, {}}); }
    void Post(const KeyEvent& event) { queue_.push_back({Queued::Key, {}, {}, event}); }

    // Engine stage: delivers everything posted since the last frame.
    void Process();

    bool WasBackPressed() const { return backPressed_; }
    // Whether `key` went down in this frame's input (a key held down counts once: the platform drops
    // its repeats).
    bool WasKeyPressed(Key key) const { return (keysPressed_ >> static_cast<unsigned>(key)) & 1u; }
    bool IsPointerDown() const { return !touches_.empty(); }
    // While `node` is active in the hierarchy, key presses (Escape included) reach no one: an overlay
    // drawn over the whole game (the desktop's full-screen advert) takes the keys as its blocker takes
    // the pointer. Null releases them; so does the node's end.
    void HoldKeysWhile(Node* node) { keyHolder_ = Ref<Node>(node); }

    int Subscribe(GestureHandlers handlers);
    void Unsubscribe(int id);

    // Hit tests in canvas units against the current scene, in draw order (see TopmostItemAt).
    Node* TopmostAt(Vec2 canvasPoint);  // topmost node that takes input
    Node* ButtonAt(Vec2 canvasPoint);   // its button (itself or nearest ancestor with a Button), if any
    // Runs the click handler of a button node: interactable, active in the hierarchy, handler found
    // (see FindHandler). Returns false, with one log line for a missing handler, when it does not run.
    bool Click(Node* buttonNode);
    // The handler for `button`'s name: its `target` node's behaviours when it names one, else the
    // behaviours of the node and its ancestors (nearest first), else any behaviour of the scene.
    // Null when there is none (or the node names no handler).
    const Behaviour::Handler* FindHandler(const Node& buttonNode) const;
    bool FindAndRun(Node* buttonNode);

    float dragThreshold = 10;  // canvas units the pointer moves before a press becomes a drag

private:
    struct Queued {
        enum Kind { Pointer, Wheel, Key } kind;
        PointerEvent pointer;
        WheelEvent wheel;
        KeyEvent key;
    };
    struct Touch {
        int pointerId = 0;
        Vec2 startScreen, lastScreen;
        Ref<Node> pressed;       // button under the press, if any
        Ref<Node> scrollView;    // scroll view under the press, if any
        float scrollScaleY = 1;  // its vertical scale on the canvas at the press
        bool blocked = false;    // landed on an input-taking node: no gestures
        bool dragging = false;
        bool scrolling = false;
    };
    struct Subscriber {
        int id;
        GestureHandlers handlers;
    };

    bool KeysHeld() const;
    void HandlePointer(const PointerEvent& e);
    void HandleWheel(const WheelEvent& e);
    Touch* FindTouch(int pointerId);
    Node* ScrollViewAt(Vec2 canvasPoint);
    void Emit(void (*pick)(const GestureHandlers&, const TouchEvent&), const TouchEvent& event);

    Engine& engine_;
    Ref<Node> keyHolder_;
    std::vector<Queued> queue_;
    std::vector<Queued> processing_;
    std::vector<Touch> touches_;
    std::vector<Subscriber> subscribers_;
    int nextSubscription_ = 1;
    bool backPressed_ = false;
    uint32_t keysPressed_ = 0;  // bit per Key
};

}  // namespace engine
