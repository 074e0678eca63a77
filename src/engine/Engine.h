#pragma once
// The engine: owns the scene graph, the clock, routines, tweens, input, scenes and templates, and runs
// one frame per Step(dt):
//   1. scene activation (a load asked for on an earlier frame)
//   2. input (button presses, gestures, back key, application events)
//   3. Start of behaviours new since the last frame
//   4. fixed steps of 0.02 s of scaled time, as many as are due: FixedUpdate, the physics step (and its
//      contact callbacks), then WaitForFixedUpdate
//   5. Update
//   6. routines (time waits that are due, NextFrame)
//   7. animators, then tweens (scaled and unscaled)
//   8. end of frame: WaitForEndOfFrame routines, end-of-frame callbacks, then destruction of nodes
//      destroyed during the frame
//   9. render, when a back end is attached
// Headless runs and tests call Step with exact times; nothing depends on a window.
//
// One engine is current at a time (Engine::Current), so game code reaches it the way it reached the
// engine it was written for.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvents.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Camera.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/template/BehaviourRegistry.h"
#include "engine/template/TemplateLoader.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

class Behaviour;
class RenderBackend;

class Engine {
public:
    Engine();
    ~Engine();  // Shutdown() if not done yet
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();  // asserts that an engine exists
    static Engine* CurrentOrNull();

    // One frame of `dt` real seconds.
    void Step(float dt);
    // Sends OnApplicationQuit (once), then destroys every node (OnDisable, OnDestroy) and stops all
    // routines and tweens. The engine is empty afterwards.
    void Shutdown();

    // --- Parts ---
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    RoutineScheduler& routines() { return routines_; }
    TweenSystem& tweens() { return tweens_; }
    InputSystem& input() { return input_; }
    SceneManager& scenes() { return scenes_; }
    BehaviourRegistry& registry() { return registry_; }
    TemplateLoader& templates() { return templates_; }
    Camera& camera() { return camera_; }
    const Camera& camera() const { return camera_; }
    PhysicsWorld& physics() { return physics_; }

    // --- Nodes ---
    // Everything drawn hangs under Root(): the active scene's root, then the root of kept nodes.
    Node& Root() { return root_; }
    const Node& Root() const { return root_; }
    Node& SceneRoot() { return *sceneRoot_; }
    Node& PersistentRoot() { return *persistentRoot_; }
    // A new node under `parent` (nullptr: the active scene's root).
    Node* CreateNode(std::string name, Node* parent = nullptr);
    // A template by resource path ("Prefabs/Popup/Popup_Config"); nullptr on a content fault (logged).
    Node* Instantiate(std::string_view resourcePath, Node* parent = nullptr);
    // A copy of `source`'s subtree under `parent` (nullptr: source's parent): transforms, parts, and the
    // behaviours made from templates (rebound inside the copy). Wakes when it lands active.
    Node* Clone(const Node& source, Node* parent = nullptr);
    // Takes effect at the end of the frame (the node stays usable until then). Destroying twice is fine.
    void Destroy(Node* node);
    void Destroy(Ref<Node> node) { Destroy(node.Get()); }
    // Keeps `node` across scene changes (moved under the persistent root, its place on screen kept).
    void DontDestroyOnLoad(Node* node);
    // A node by path from the active scene's root ("Canvas/Popup/BtnClose"), else from the persistent
    // root; nullptr when there is none.
    Node* Find(std::string_view path) const;

    // --- Platform events (the SDL pump or the test harness posts them; delivered in the input stage) ---
    void PostPointer(const PointerEvent& event) { input_.Post(event); }
    void PostWheel(const WheelEvent& event) { input_.Post(event); }
    void PostKey(const KeyEvent& event) { input_.Post(event); }
    void PostApp(const AppEvent& event) { appEvents_.push_back(event); }

    // The game asks to close (Application.Quit); the program loop watches this.
    void Quit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }

    // Runs once at the end of the current frame (after WaitForEndOfFrame routines, before destruction).
    void AtEndOfFrame(std::function<void()> callback) { endOfFrame_.push_back(std::move(callback)); }

    // --- Rendering ---
    void SetRenderBackend(RenderBackend* backend) { render_ = backend; }  // not owned; nullptr: headless
    RenderBackend* renderBackend() const { return render_; }
    // Draw list of the current scene (rebuilt on each call).
    const DrawList& BuildDrawList();

    // --- Lifecycle plumbing (used by Node, Behaviour, templates, scenes) ---
    void OnAttached(Behaviour& behaviour);        // a behaviour joined a node of this engine
    void OnEnabledChanged(Behaviour& behaviour);  // Behaviour::SetEnabled
    // Takes a subtree built outside the engine (templates), attaches it under `parent` (nullptr: the
    // active scene's root) and wakes it when it lands active.
    Node* Adopt(std::unique_ptr<Node> subtree, Node* parent);
    void RefreshActive(Node& node, bool wasActiveInHierarchy);  // after an active flag changed
    void Wake(Node& subtree);  // Awake/OnEnable for what is active and not yet awake
    void NotifySceneSwap(std::unique_ptr<Node> newSceneRoot, const std::string& name);
    size_t BehaviourCount() const;

private:
    void RunStarts();
    void RunUpdate();
    void RunFixedUpdate();
    void DeliverAppEvents();
    void DestroyPending();
    void DestroyNow(Node& node);
    void CallDisable(Behaviour& b);
    void CallEnable(Behaviour& b);
    void Register(Node& subtree);  // engine pointers and behaviour list, without waking
    void Enlist(Behaviour& b);     // into the behaviour list and the update lists it belongs in
    void DisableSubtree(Node& node);
    void Compact();
    void AdvanceAnimators();

    Clock clock_;
    RoutineScheduler routines_;
    TweenSystem tweens_;
    BehaviourRegistry registry_;
    TemplateLoader templates_;
    SceneManager scenes_;
    InputSystem input_;
    Camera camera_;
    PhysicsWorld physics_;
    DrawList drawList_;
    Node root_{"Root"};
    Node* sceneRoot_ = nullptr;
    Node* persistentRoot_ = nullptr;
    std::vector<Behaviour*> behaviours_;     // every live behaviour, in attach order (null when gone)
    std::vector<Behaviour*> updaters_;       // those with an Update, in the same order (null when gone)
    std::vector<Behaviour*> fixedUpdaters_;  // those with a FixedUpdate, likewise
    std::vector<Behaviour*> pendingStart_;
    std::vector<Ref<Node>> pendingDestroy_;
    std::vector<AppEvent> appEvents_;
    std::vector<std::function<void()>> endOfFrame_;
    RenderBackend* render_ = nullptr;
    bool quitRequested_ = false;
    bool quitSent_ = false;
    bool shutDown_ = false;
    size_t deadBehaviours_ = 0;
};

}  // namespace engine
