#pragma once
// Code attached to a node. The engine calls the lifecycle in this order:
//   Awake      once, when the node is first active in the hierarchy (templates: after the whole tree
//              is built and its fields are bound)
//   OnEnable   after Awake, and whenever the behaviour becomes active and enabled again
//   Start      once, before its first Update (at the next frame's update stage)
//   FixedUpdate / Update   every fixed step / every frame while active and enabled
//   OnDisable  when it stops being active and enabled (also before OnDestroy, and when its scene goes)
//   OnDestroy  when its node is destroyed (end of frame), only if it was awake
// OnApplicationFocus / Pause / Quit reach every awake behaviour that is not destroyed.
// OnContactBegin / OnContactEnd: its node's body touches / stops touching another, after the physics
//              step that saw it (active and enabled behaviours only; see PhysicsWorld.h)
//
// Routines started here die with the behaviour: when it is destroyed or its node is deactivated.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/InputEvents.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Binder;
class Engine;
class Node;
struct Contact2D;

class Behaviour {
public:
    Behaviour() = default;
    virtual ~Behaviour();
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // A file dropped on the window (the desktop's drag and drop), with its path.
    virtual void OnFileDropped(const std::string& /*path*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnContactBegin(const Contact2D& /*contact*/) {}
    virtual void OnContactEnd(const Contact2D& /*contact*/) {}
    // Templates: declares the fields this class takes from its template (child nodes by name or path,
    // values). Called once, before Awake. See Binder.h and docs/templates.md.
    virtual void Bind(Binder& /*binder*/) {}

    Node* node() const { return node_; }
    Engine& engine() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }
    // The name under which the class was made from a template ("PopupConfig"), empty for code.
    const std::string& className() const { return className_; }
    const LifeToken& Life() const { return life_; }

    // --- Routines ---
    // Starting on a behaviour whose node is inactive logs one line and starts nothing (null handle).
    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(std::string_view name, Routine routine);
    void StopCoroutine(std::string_view name);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    bool IsCoroutineRunning(RoutineHandle handle) const;

    // --- Button handlers by name (templates name them: "onClick": "TouchClose") ---
    using Handler = std::function<void(int argument)>;
    void RegisterHandler(std::string name, std::function<void()> handler);
    void RegisterHandler(std::string name, Handler handler);
    const Handler* FindHandler(std::string_view name) const;

    // --- Gestures: touches and drags that hit no button; the subscription ends with the behaviour ---
    void SubscribeGestures(GestureHandlers handlers);

protected:
    // The points around the lifecycle calls that the engine reports to SceneSingleton (the static Inst
    // of the managers); other behaviours leave it alone.
    enum class LifeStage { BeforeAwake, BeforeStart, AfterDestroy };
    virtual void OnLifeStage(LifeStage /*stage*/) {}

private:
    friend class Engine;
    friend class Node;
    friend class BehaviourRegistry;
    friend struct TemplateBuild;
    Node* node_ = nullptr;
    std::string className_;
    std::shared_ptr<const nlohmann::json> entry_;  // the template entry it was made from (for Clone)
    std::vector<std::pair<std::string, Handler>> handlers_;
    std::vector<int> gestureSubscriptions_;
    size_t slot_ = SIZE_MAX;        // index in the engine's behaviour list
    size_t updateSlot_ = SIZE_MAX;  // in its list of behaviours with an Update, when in it
    size_t fixedSlot_ = SIZE_MAX;   // in its list of behaviours with a FixedUpdate, when in it
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable was called without a matching OnDisable
    bool destroyed_ = false;
    // Cleared by the registry for classes that keep the empty Update / FixedUpdate: the engine then
    // leaves them out of its update lists (a loop over every behaviour, several times a frame, adds up).
    bool runsUpdate_ = true;
    bool runsFixedUpdate_ = true;
    LifeToken life_ = std::make_shared<const char>('\0');
};

}  // namespace engine
