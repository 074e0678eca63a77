/*
 * Turns queued pointer, wheel and key events into button clicks, scrolling and gestures for
 * subscribers. The node under a pointer when it goes down decides what the touch can become, and a
 * Touch record carries that decision through the moves until Up or Cancel removes it. A touch that
 * starts on an input-taking node is kept from the gesture subscribers for its whole life. Clicks
 * end in a handler looked up by name among the behaviours of the scene.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "core/log/Log.h"
#include "engine/Engine.h"
#include "engine/input/ScrollControl.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DrawList.h"

namespace engine {

namespace {

// The filter for hit tests: a node with none of the three does not count as hit.
bool TakesInput(const Node& n) {
    return n.button || n.raycastTarget || n.scroll;
}

// The search starts at the node itself, and null gives null, so a missed hit test can be passed
// straight in.
Node* ButtonOf(Node* n) {
    for (; n; n = n->parent())
        if (n->button) return n;
    return nullptr;
}

Node* ScrollOf(Node* n) {
    for (; n; n = n->parent())
        if (n->scroll) return n;
    return nullptr;
}

// The first live behaviour that knows the name wins. The returned pointer leads into that
// behaviour, so it must not be used after the behaviour is gone.
const Behaviour::Handler* HandlerOn(const Node& n, const std::string& name) {
    for (const auto& b : n.behaviours())
        if (!b->IsDestroyed())
            if (const auto* h = b->FindHandler(name)) return h;
    return nullptr;
}

// Goes depth first, the node before its children, so with duplicate names the earliest in child
// order is found.
const Behaviour::Handler* HandlerBelow(const Node& n, const std::string& name) {
    if (const auto* h = HandlerOn(n, name)) return h;
    for (const auto& c : n.children())
        if (const auto* h = HandlerBelow(*c, name)) return h;
    return nullptr;
}

}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
    queue_.reserve(16);
    processing_.reserve(16);
}

void InputSystem::Process() {
    // Key state lasts for one call. It is cleared before the early return, or an old press would
    // show again when nothing is queued.
    backPressed_ = false;
    keysPressed_ = 0;
    if (queue_.empty()) return;
    processing_.clear();
    // The loop runs over the swapped-out events, so what a handler adds to queue_ waits for the
    // next call and cannot disturb the iteration.
    processing_.swap(queue_);
    for (const Queued& q : processing_) {
        switch (q.kind) {
            case Queued::Pointer:
                HandlePointer(q.pointer);
                break;
            case Queued::Wheel:
                HandleWheel(q.wheel);
                break;
            case Queued::Key:
                // Keys that arrive while a holder is active are dropped, not kept for later.
                if (KeysHeld()) break;
                if (q.key.key == Key::Back && q.key.down) backPressed_ = true;
                // The bit number is the enum's value: Back is bit 0, and Space, value 6, gives 64.
                // Back therefore sets both this mask and backPressed_.
                if (q.key.down) keysPressed_ |= 1u << static_cast<unsigned>(q.key.key);
                break;
        }
    }
    processing_.clear();
}

bool InputSystem::KeysHeld() const {
    // A holder that is gone or hidden stops holding the keys without a call to release them.
    const Node* holder = keyHolder_.Get();
    return holder && holder->activeInHierarchy();
}

int InputSystem::Subscribe(GestureHandlers handlers) {
    // Ids count up and are not reused, so an old id cannot remove a newer subscriber.
    int id = nextSubscription_++;
    subscribers_.push_back({id, std::move(handlers)});
    return id;
}

void InputSystem::Unsubscribe(int id) {
    std::erase_if(subscribers_, [id](const Subscriber& s) { return s.id == id; });
}

Node* InputSystem::TopmostAt(Vec2 canvasPoint) {
    auto item = TopmostItemAt(engine_.Root(), engine_.camera(), canvasPoint, TakesInput);
    return item ? const_cast<Node*>(item->node) : nullptr;
}

Node* InputSystem::ButtonAt(Vec2 canvasPoint) {
    // Only the topmost node is looked at: if it does not belong to a button, the result is null
    // even when a button lies beneath it.
    return ButtonOf(TopmostAt(canvasPoint));
}

Node* InputSystem::ScrollViewAt(Vec2 canvasPoint) {
    return ScrollOf(TopmostAt(canvasPoint));
}

// The pointer leads into touches_ and goes stale when a touch is added or removed.
InputSystem::Touch* InputSystem::FindTouch(int pointerId) {
    for (auto& t : touches_)
        if (t.pointerId == pointerId) return &t;
    return nullptr;
}

void InputSystem::Emit(void (*pick)(const GestureHandlers&, const TouchEvent&), const TouchEvent& event) {
    // Handlers may subscribe or unsubscribe while we deliver: go over a copy of the ids.
    std::vector<int> ids;
    ids.reserve(subscribers_.size());
    for (const auto& s : subscribers_) ids.push_back(s.id);
    for (int id : ids) {
        // Each id is looked up afresh because a handler may have changed the list. A subscriber
        // removed meanwhile is skipped, and one added waits for the next event.
        auto it = std::find_if(subscribers_.begin(), subscribers_.end(),
                               [id](const Subscriber& s) { return s.id == id; });
        if (it == subscribers_.end()) continue;
        GestureHandlers handlers = it->handlers;  // the handler may unsubscribe itself
        pick(handlers, event);
    }
}

void InputSystem::HandlePointer(const PointerEvent& e) {
    const Camera& cam = engine_.camera();
    Vec2 canvas = cam.ScreenToCanvas(e.screen);
    switch (e.phase) {
        case PointerPhase::Down: {
            if (FindTouch(e.pointerId)) return;  // a second down without an up: keep the first
            Node* hit = TopmostAt(canvas);
            Touch t;
            t.pointerId = e.pointerId;
            t.startScreen = t.lastScreen = e.screen;
            // Button and scroll view are both found from the same hit, so a button inside a list
            // remembers both, and later movement decides between click and scroll.
            t.pressed = ButtonOf(hit);
            t.scrollView = ScrollOf(hit);
            if (Node* sv = t.scrollView.Get()) {
                auto item = ItemOf(*sv, cam);
                float scaleY = item ? item->toCanvas.ScaleY() : 1.0f;
                // The scale is a divisor while scrolling, so zero or less is replaced by 1.
                t.scrollScaleY = scaleY > 0 ? scaleY : 1.0f;
            }
            t.blocked = hit != nullptr;
            touches_.push_back(t);
            if (!t.blocked) {
                Emit(
                    [](const GestureHandlers& h, const TouchEvent& ev) {
                        if (h.onTouchStart) h.onTouchStart(ev);
                    },
                    {e.pointerId, e.screen, e.screen, {0, 0}});
            }
            return;
        }
        case PointerPhase::Move: {
            Touch* t = FindTouch(e.pointerId);
            if (!t) return;
            Vec2 delta = e.screen - t->lastScreen;
            // Updated before the threshold test, so movement made below the threshold is not added
            // to later deltas.
            t->lastScreen = e.screen;
            TouchEvent ev{t->pointerId, t->startScreen, e.screen, delta};
            if (!t->dragging) {
                // The distance is measured from the start, in canvas units, so a slow drift adds
                // up to a drag. Exactly the threshold is not enough yet.
                if ((canvas - cam.ScreenToCanvas(t->startScreen)).Length() <= dragThreshold) return;
                t->dragging = true;
                if (t->scrollView) {
                    t->scrolling = true;
                    // Forgetting the button keeps the end of a scroll from clicking it. The same
                    // move then goes on to scroll below.
                    t->pressed = nullptr;
                } else if (!t->blocked) {
                    Emit(
                        [](const GestureHandlers& h, const TouchEvent& x) {
                            if (h.onDragStart) h.onDragStart(x);
                        },
                        ev);
                    // The move that starts a drag is delivered as onDragStart alone; onDragMove
                    // begins with the next one.
                    return;
                }
            }
            if (t->scrolling) {
                if (Node* sv = t->scrollView.Get()) {
                    // Converts screen pixels to canvas units and then to the view's own: 30 pixels
                    // at 2 per unit and scale 1.5 scroll by 10.
                    ScrollBy(*sv, delta.y / cam.PixelsPerCanvasUnit() / t->scrollScaleY);
                }
            } else if (!t->blocked) {
                Emit(
                    [](const GestureHandlers& h, const TouchEvent& x) {
                        if (h.onDragMove) h.onDragMove(x);
                    },
                    ev);
            }
            return;
        }
        case PointerPhase::Up:
        case PointerPhase::Cancel: {
            Touch* found = FindTouch(e.pointerId);
            if (!found) return;
            // The touch is copied and removed before any handler runs; `found` is not valid after
            // the erase.
            Touch t = *found;
            std::erase_if(touches_, [&](const Touch& x) { return x.pointerId == e.pointerId; });
            TouchEvent ev{t.pointerId, t.startScreen, e.screen, e.screen - t.lastScreen};
            // Cancel ends a drag as well as Up does. A touch that never passed the threshold gets
            // no onDragEnd.
            if (!t.blocked && t.dragging) {
                Emit(
                    [](const GestureHandlers& h, const TouchEvent& x) {
                        if (h.onDragEnd) h.onDragEnd(x);
                    },
                    ev);
            }
            // Cancel and a finished scroll do not click. A drag that did not scroll still can, if
            // it ends on the same button.
            if (e.phase == PointerPhase::Up && !t.scrolling) {
                Node* pressed = t.pressed.Get();
                // The hit test is repeated at the release point, so sliding off the button, or
                // something covering it meanwhile, prevents the click.
                if (pressed && ButtonAt(canvas) == pressed) Click(pressed);
            }
            return;
        }
    }
}

void InputSystem::HandleWheel(const WheelEvent& e) {
    Node* sv = ScrollViewAt(engine_.camera().ScreenToCanvas(e.screen));
    // The sign flips because positive notches go towards the top: 2 notches at a step of 40 scroll
    // by -80.
    if (sv) ScrollBy(*sv, -e.notches * sv->scroll->wheelStep);
}

bool InputSystem::Click(Node* buttonNode) {
    // Returns true only when a handler ran; a null, disabled, hidden or dying button gives false
    // without a log line.
    if (!buttonNode || !buttonNode->button || buttonNode->IsDestroyPending()) return false;
    if (!buttonNode->activeInHierarchy() || !buttonNode->button->interactable) return false;
    return FindAndRun(buttonNode);
}

const Behaviour::Handler* InputSystem::FindHandler(const Node& buttonNode) const {
    if (!buttonNode.button || buttonNode.button->onClick.empty()) return nullptr;
    const Button& b = *buttonNode.button;
    const Behaviour::Handler* handler = nullptr;
    if (!b.target.empty()) {
        // A named target is the only place searched: if it is missing or lacks the handler, there
        // is no fallback to the ancestors.
        if (Node* t = engine_.Find(b.target)) handler = HandlerOn(*t, b.onClick);
    } else {
        // Without a target the nearest handler wins, from the button up through its ancestors; the
        // whole tree is searched only when they have none.
        for (const Node* n = &buttonNode; n && !handler; n = n->parent()) handler = HandlerOn(*n, b.onClick);
        if (!handler) handler = HandlerBelow(engine_.Root(), b.onClick);
    }
    return handler;
}

bool InputSystem::FindAndRun(Node* buttonNode) {
    const Button& b = *buttonNode->button;
    // A button with no handler name is left alone quietly, while a name that is not found logs a
    // warning.
    if (b.onClick.empty()) return false;
    const Behaviour::Handler* handler = FindHandler(*buttonNode);
    if (!handler) {
        core::Log::Warn("button " + buttonNode->Path() + ": no handler '" + b.onClick + "'" +
                        (b.target.empty() ? std::string() : " on " + b.target));
        return false;
    }
    Behaviour::Handler run = *handler;  // the handler may destroy its own behaviour
    run(b.argument);
    return true;
}

}  // namespace engine
