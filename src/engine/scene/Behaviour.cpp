/*
 * Passes the calls of node code on to the engine that owns the node. Routines are started with
 * this behaviour as their host, which is the key for stopping them by name or all together, while
 * button handlers are kept here in a list by name. The routine calls do nothing on a detached
 * behaviour, but engine() requires an attached one.
 */
#include "engine/scene/Behaviour.h"

#include <cassert>

#include "core/log/Log.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

Behaviour::~Behaviour() = default;

Engine& Behaviour::engine() const {
    assert(node_ && node_->engine() && "Behaviour::engine: not attached to a node of an engine");
    return *node_->engine();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag changes even while detached; the engine hears only of real changes on an attached
    // behaviour that is not destroyed.
    if (node_ && node_->engine() && !destroyed_) node_->engine()->OnEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && node_ && node_->activeInHierarchy();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    return StartCoroutine({}, std::move(routine));
}

RoutineHandle Behaviour::StartCoroutine(std::string_view name, Routine routine) {
    // Routines begin suspended, so a refused one is destroyed with the parameter without having
    // run any of its body.
    if (!node_ || !node_->engine() || destroyed_ || !node_->activeInHierarchy()) {
        core::Log::Warn("StartCoroutine: " + (node_ ? node_->Path() : std::string("(detached)")) +
                        " is inactive; routine '" + std::string(name) + "' not started");
        return {};
    }
    return engine().routines().Start(this, name, std::move(routine));
}

void Behaviour::StopCoroutine(std::string_view name) {
    if (node_ && node_->engine()) engine().routines().Stop(this, name);
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    if (node_ && node_->engine()) engine().routines().Stop(handle);
}

void Behaviour::StopAllCoroutines() {
    if (node_ && node_->engine()) engine().routines().StopAll(this);
}

bool Behaviour::IsCoroutineRunning(RoutineHandle handle) const {
    return node_ && node_->engine() && node_->engine()->routines().IsRunning(handle);
}

void Behaviour::RegisterHandler(std::string name, std::function<void()> handler) {
    // Wrapped to ignore the argument, so both kinds of handler share one list and one lookup.
    RegisterHandler(std::move(name), Handler([h = std::move(handler)](int) { h(); }));
}

void Behaviour::RegisterHandler(std::string name, Handler handler) {
    for (auto& [n, h] : handlers_) {
        // Registering a name again replaces its handler, so names stay unique in the list.
        if (n == name) {
            h = std::move(handler);
            return;
        }
    }
    handlers_.emplace_back(std::move(name), std::move(handler));
}

// The pointer leads into handlers_, so registering a new name may invalidate it when the vector
// grows.
const Behaviour::Handler* Behaviour::FindHandler(std::string_view name) const {
    for (const auto& [n, h] : handlers_)
        if (n == name) return &h;
    return nullptr;
}

void Behaviour::SubscribeGestures(GestureHandlers handlers) {
    gestureSubscriptions_.push_back(engine().input().Subscribe(std::move(handlers)));
}

}  // namespace engine
