// Contents: construction and the current engine; the frame; nodes (create, adopt, clone, destroy,
// persistence, find); lifecycle (wake, enable, disable, start, update); application events.
#include "engine/Engine.h"

#include <cassert>

#include "core/log/Log.h"
#include "engine/RenderBackend.h"
#include "engine/scene/AnimatorPlayer.h"
#include "engine/scene/Behaviour.h"
#include "engine/template/Binder.h"
#include "engine/template/PartReaders.h"
#include "engine/text/LanguageManager.h"

namespace engine {

namespace {
// Set in the constructor and cleared only after Shutdown, so callbacks that run during the
// teardown can still reach the engine.
Engine* gCurrent = nullptr;
}

// --- Construction --------------------------------------------------------------------------------

Engine::Engine() : routines_(clock_), templates_(*this, registry_), scenes_(*this), input_(*this) {
    assert(!gCurrent && "Engine: only one engine may exist at a time");
    gCurrent = this;
    // root_ is a member and does not come from CreateNode, so its engine pointer is set by hand.
    // Both children name their parent explicitly because the default parent, sceneRoot_, does not
    // exist yet.
    root_.engine_ = this;
    sceneRoot_ = CreateNode("Scene", &root_);
    persistentRoot_ = CreateNode("DontDestroyOnLoad", &root_);
}

Engine::~Engine() {
    Shutdown();
    gCurrent = nullptr;
}

Engine& Engine::Current() {
    assert(gCurrent && "Engine::Current: no engine exists");
    return *gCurrent;
}

Engine* Engine::CurrentOrNull() {
    return gCurrent;
}

// --- The frame -----------------------------------------------------------------------------------

void Engine::Step(float dt) {
    if (shutDown_) return;
    // The clock moves first, since the fixed steps, animators and tweens below all take their time
    // from it.
    clock_.Advance(dt);
    tweens_.BeginFrame(clock_.frameCount());
    scenes_.ActivatePending();
    DeliverAppEvents();
    input_.Process();
    // RunFixedUpdate and RunUpdate skip behaviours that have not started, so the starts come
    // first. They run again after each fixed step, so that a behaviour enabled in one is started
    // before RunUpdate.
    RunStarts();
    while (clock_.TakeFixedStep()) {
        RunFixedUpdate();
        physics_.Step(clock_.fixedDeltaTime());
        routines_.ResumeFixedStep();
        RunStarts();
    }
    RunUpdate();
    routines_.ResumeFrame();
    AdvanceAnimators();
    tweens_.Update(clock_.DeltaScaledMicros(), clock_.DeltaRealMicros(), clock_.frameCount());
    routines_.ResumeEndOfFrame();
    if (!endOfFrame_.empty()) {
        // Swapped out before the calls: a callback that queues another one adds it to the emptied
        // member, where it waits for the next frame instead of disturbing this loop.
        std::vector<std::function<void()>> callbacks;
        callbacks.swap(endOfFrame_);
        for (auto& c : callbacks) c();
    }
    // Destruction waits until the frame's callbacks are done, and comes before drawing so that
    // destroyed nodes are not drawn. Compact moves slots, so it must stay outside the loops that
    // walk the lists by index.
    DestroyPending();
    Compact();
    if (render_) {
        drawList_.Build(root_, camera_);
        render_->Draw(drawList_, camera_);
    }
}

// Uses the same list and camera as Step but needs no render backend.
const DrawList& Engine::BuildDrawList() {
    drawList_.Build(root_, camera_);
    return drawList_;
}

void Engine::Shutdown() {
    // The destructor calls this again after an explicit shutdown; the flag turns the second call
    // into a no-op.
    if (shutDown_) return;
    // quitSent_ is shared with DeliverAppEvents, so a quit already delivered as an event is not
    // announced a second time here.
    if (!quitSent_) {
        quitSent_ = true;
        for (size_t i = 0; i < behaviours_.size(); ++i)
            if (Behaviour* b = behaviours_[i]; b && b->awake_ && !b->destroyed_) b->OnApplicationQuit();
    }
    // The scene first; the kept nodes (the longest-lived managers) last.
    while (!root_.children_.empty()) DestroyNow(*root_.children_.front());
    // The loop above has freed both roots. Find tests these pointers for null, so it returns
    // nothing after the shutdown.
    sceneRoot_ = persistentRoot_ = nullptr;
    routines_.StopEverything();
    tweens_.KillAll();
    pendingStart_.clear();
    pendingDestroy_.clear();
    endOfFrame_.clear();
    shutDown_ = true;
}

void Engine::DeliverAppEvents() {
    if (appEvents_.empty()) return;
    std::vector<AppEvent> events;
    // Events raised by a handler go into the emptied queue and are delivered in the next frame.
    events.swap(appEvents_);
    for (const AppEvent& e : events) {
        if (e.kind == AppEventKind::Quit) {
            if (quitSent_) continue;
            quitSent_ = true;
            quitRequested_ = true;
        }
        // Walked by index with the size read afresh each time, because a handler may create
        // behaviours and make the vector reallocate. Slots emptied by DestroyNow are null and are
        // skipped.
        for (size_t i = 0; i < behaviours_.size(); ++i) {
            Behaviour* b = behaviours_[i];
            if (!b || !b->awake_ || b->destroyed_) continue;
            switch (e.kind) {
                case AppEventKind::FocusGained:
                    b->OnApplicationFocus(true);
                    break;
                case AppEventKind::FocusLost:
                    b->OnApplicationFocus(false);
                    break;
                case AppEventKind::Paused:
                    b->OnApplicationPause(true);
                    break;
                case AppEventKind::Resumed:
                    b->OnApplicationPause(false);
                    break;
                case AppEventKind::Quit:
                    b->OnApplicationQuit();
                    break;
                case AppEventKind::FileDropped:
                    b->OnFileDropped(e.path);
                    break;
            }
        }
    }
}

void Engine::AdvanceAnimators() {
    // The qualifier selects the free function; without it the name would find this member
    // function.
    engine::AdvanceAnimators(*sceneRoot_, clock_.deltaTime());
    engine::AdvanceAnimators(*persistentRoot_, clock_.deltaTime());
}

// --- Nodes ---------------------------------------------------------------------------------------

Node* Engine::CreateNode(std::string name, Node* parent) {
    // A node made without a parent belongs to the current scene and goes with it at the next scene
    // swap.
    if (!parent) parent = sceneRoot_;
    auto node = std::make_unique<Node>(std::move(name));
    node->engine_ = this;
    return parent->AdoptChild(std::move(node));
}

Node* Engine::Instantiate(std::string_view resourcePath, Node* parent) {
    return templates_.Instantiate(resourcePath, parent);
}

// May run over a subtree that is partly registered already: a body is created only if physics has
// none for the handle, and a behaviour is enlisted only while its slot is SIZE_MAX.
void Engine::Register(Node& subtree) {
    subtree.engine_ = this;
    if (subtree.body && !physics_.HasBody(subtree.body->handle)) physics_.CreateBody(subtree);
    for (auto& b : subtree.behaviours_)
        if (b->slot_ == SIZE_MAX) Enlist(*b);
    for (auto& c : subtree.children_) Register(*c);
}

void Engine::Enlist(Behaviour& b) {
    // Each behaviour remembers its index in every list it is in, so DestroyNow can clear the
    // entries without searching.
    b.slot_ = behaviours_.size();
    behaviours_.push_back(&b);
    if (b.runsUpdate_) {
        b.updateSlot_ = updaters_.size();
        updaters_.push_back(&b);
    }
    if (b.runsFixedUpdate_) {
        b.fixedSlot_ = fixedUpdaters_.size();
        fixedUpdaters_.push_back(&b);
    }
}

// The order matters: the subtree is attached and registered as a whole before anything wakes, so
// an Awake finds its neighbours already enlisted. Under an inactive parent nothing wakes here;
// that is left to a later RefreshActive.
Node* Engine::Adopt(std::unique_ptr<Node> subtree, Node* parent) {
    if (!subtree) return nullptr;
    if (!parent) parent = sceneRoot_;
    Node* raw = subtree.get();
    LanguageManager::Instance().RefreshTexts(*raw);  // keyed texts in the language shown now
    parent->AdoptChild(std::move(subtree));
    Register(*raw);
    if (raw->activeInHierarchy()) Wake(*raw);
    return raw;
}

namespace {

// Copies the node's own fields and its parts. The active flag, behaviours and children are left to
// Clone.
void CopyNodeData(const Node& from, Node& to) {
    to.name = from.name;
    to.localPosition = from.localPosition;
    to.localScale = from.localScale;
    to.localRotation = from.localRotation;
    to.size = from.size;
    to.pivot = from.pivot;
    to.sortingOrder = from.sortingOrder;
    to.layer = from.layer;
    to.alpha = from.alpha;
    to.clipChildren = from.clipChildren;
    to.raycastTarget = from.raycastTarget;
    for (const PartReader& part : PartReaders()) part.copy(from, to);
}

}  // namespace

// Works in passes: copy the tree and record each source node with its copy, relink the parts, bind
// the behaviours, then Adopt. Nothing wakes before Adopt, so no Awake sees a half-built copy.
Node* Engine::Clone(const Node& source, Node* parent) {
    if (!parent) parent = source.parent_ ? source.parent_ : sceneRoot_;
    CloneMap map;
    std::vector<Behaviour*> made;
    auto copy = [&](auto& self, const Node& from) -> std::unique_ptr<Node> {
        auto to = std::make_unique<Node>(from.name);
        CopyNodeData(from, *to);
        to->active_ = from.active_;
        map[&from] = to.get();
        for (const auto& b : from.behaviours_) {
            if (b->className_.empty()) continue;  // made by code: the code that made it makes it again
            auto nb = registry_.Create(b->className_);
            // A class the registry cannot create is left out of the copy; the rest of the node is
            // still cloned.
            if (!nb) continue;
            nb->className_ = b->className_;
            nb->entry_ = b->entry_;
            nb->enabled_ = b->enabled_;
            nb->node_ = to.get();
            made.push_back(nb.get());
            to->behaviours_.push_back(std::move(nb));
        }
        for (const auto& c : from.children_) {
            to->AdoptChild(self(self, *c));
        }
        return to;
    };
    // The lambda is passed to itself because a lambda held in an auto variable cannot otherwise
    // name itself to recurse.
    std::unique_ptr<Node> tree = copy(copy, source);
    // Relinking waits for the complete map, since a part may refer to a node that the copy reaches
    // only later.
    for (auto& [from, to] : map)
        for (const PartReader& part : PartReaders())
            if (part.relink) part.relink(*to, map);
    for (Behaviour* b : made) {
        // A behaviour without an entry is still bound, with null fields and values.
        const nlohmann::json* entry = b->entry_.get();
        Binder binder(*b->node_, *tree, entry ? EntryFields(*entry) : nullptr,
                      entry ? EntryValues(*entry) : nullptr, "clone of " + source.Path(), b->className_);
        b->Bind(binder);
    }
    return Adopt(std::move(tree), parent);
}

// Only marks and queues the node; DestroyPending does the work at the end of the frame. The mark
// makes repeated calls harmless and keeps Wake from waking the node in the meantime.
void Engine::Destroy(Node* node) {
    if (!node || node->destroyPending_) return;
    if (node == &root_ || node == sceneRoot_ || node == persistentRoot_) {
        core::Log::Error("Destroy: the engine's own roots cannot be destroyed");
        return;
    }
    node->destroyPending_ = true;
    pendingDestroy_.emplace_back(node);
}

void Engine::DestroyPending() {
    // Repeats until the queue stays empty, because OnDisable or OnDestroy may queue further nodes;
    // those go in the same frame.
    while (!pendingDestroy_.empty()) {
        std::vector<Ref<Node>> batch;
        batch.swap(pendingDestroy_);
        // The queue holds Refs, not raw pointers: if a parent and its child are both queued,
        // destroying the parent frees the child, and the child's Ref then yields null.
        for (auto& ref : batch)
            if (Node* n = ref.Get()) DestroyNow(*n);
    }
}

// Runs in passes over a list of all behaviours in the subtree, and frees the nodes only at the
// end. The callbacks can therefore still reach other nodes and behaviours of the subtree.
void Engine::DestroyNow(Node& node) {
    // Everything below goes: disable what is enabled, then OnDestroy for what was awake.
    std::vector<Behaviour*> all;
    auto collect = [&](auto& self, Node& n) -> void {
        // Marks descendants too, so a Destroy call on one of them from a callback below is
        // ignored.
        n.destroyPending_ = true;
        if (n.body) physics_.DestroyBody(n);
        for (auto& b : n.behaviours_) all.push_back(b.get());
        for (auto& c : n.children_) self(self, *c);
    };
    collect(collect, node);
    for (Behaviour* b : all)
        if (b->enableNotified_) CallDisable(*b);
    for (Behaviour* b : all) {
        if (b->destroyed_) continue;
        // Set before the callback, so that code reached from OnDestroy already sees the behaviour
        // as destroyed. One that never woke gets no OnDestroy.
        b->destroyed_ = true;
        if (b->awake_) {
            b->OnDestroy();
            b->OnLifeStage(Behaviour::LifeStage::AfterDestroy);
        }
    }
    // The queue holds raw pointers, so the entries must go before the behaviours are freed.
    std::erase_if(pendingStart_, [](Behaviour* b) { return !b || b->destroyed_; });
    for (Behaviour* b : all) {
        routines_.StopAll(b);
        for (int id : b->gestureSubscriptions_) input_.Unsubscribe(id);
        b->gestureSubscriptions_.clear();
        // The entry is set to null, not erased: a loop may be walking the list by index, and the
        // other behaviours' slots must stay valid. Compact closes the gaps later.
        if (b->slot_ != SIZE_MAX && b->slot_ < behaviours_.size() && behaviours_[b->slot_] == b) {
            behaviours_[b->slot_] = nullptr;
            ++deadBehaviours_;
        }
        if (b->updateSlot_ < updaters_.size() && updaters_[b->updateSlot_] == b)
            updaters_[b->updateSlot_] = nullptr;
        if (b->fixedSlot_ < fixedUpdaters_.size() && fixedUpdaters_[b->fixedSlot_] == b)
            fixedUpdaters_[b->fixedSlot_] = nullptr;
        b->slot_ = b->updateSlot_ = b->fixedSlot_ = SIZE_MAX;
    }
    // Comes after the subtree is marked destroyed and before its memory is released.
    tweens_.KillDestroyedTargets();
    // Detaching hands over ownership, and the reset frees the whole subtree.
    if (Node* p = node.parent_) {
        std::unique_ptr<Node> owned = p->DetachChild(&node);
        owned.reset();
    }
}

void Engine::Compact() {
    // Compacts only with at least 64 dead slots that make up a quarter of the list or more. With
    // 200 slots, 64 dead are enough (256 >= 200); with 400 slots it waits for 100.
    if (deadBehaviours_ < 64 || deadBehaviours_ * 4 < behaviours_.size()) return;
    size_t w = 0;
    // The write index never passes the read index, so the list is packed in place and keeps its
    // order; each moved behaviour gets its new slot.
    for (size_t r = 0; r < behaviours_.size(); ++r) {
        if (Behaviour* b = behaviours_[r]) {
            b->slot_ = w;
            behaviours_[w++] = b;
        }
    }
    behaviours_.resize(w);
    deadBehaviours_ = 0;
    // The member pointer says which slot field belongs to the list, so one routine serves both
    // update lists.
    auto compact = [](std::vector<Behaviour*>& list, size_t Behaviour::*slot) {
        size_t k = 0;
        for (Behaviour* b : list)
            if (b) {
                b->*slot = k;
                list[k++] = b;
            }
        list.resize(k);
    };
    compact(updaters_, &Behaviour::updateSlot_);
    compact(fixedUpdaters_, &Behaviour::fixedSlot_);
    size_t k = 0;
    for (Behaviour* b : pendingStart_)
        if (b && !b->destroyed_) pendingStart_[k++] = b;
    pendingStart_.resize(k);
}

// Moves the node with its subtree under the persistent root, which NotifySceneSwap leaves alone.
void Engine::DontDestroyOnLoad(Node* node) {
    if (!node || node == persistentRoot_ || node == sceneRoot_ || node == &root_) return;
    if (node->parent_ == persistentRoot_) return;
    node->SetParent(persistentRoot_, true);
}

// The scene is searched first, so a scene node hides a kept node with the same path.
Node* Engine::Find(std::string_view path) const {
    if (sceneRoot_)
        if (Node* n = sceneRoot_->Find(path)) return n;
    if (persistentRoot_)
        if (Node* n = persistentRoot_->Find(path)) return n;
    return nullptr;
}

void Engine::NotifySceneSwap(std::unique_ptr<Node> newSceneRoot, const std::string& name) {
    Node* old = sceneRoot_;
    // The old scene is torn down completely first, so its OnDisable and OnDestroy calls come
    // before any Awake of the new one.
    DestroyNow(*old);
    newSceneRoot->name = name;
    // Wake returns at once for an inactive node, so an inactive root would leave the whole scene
    // asleep.
    newSceneRoot->active_ = true;
    Node* raw = newSceneRoot.get();
    LanguageManager::Instance().RefreshTexts(*raw);
    // Index 0 keeps the scene ahead of the persistent root. Shutdown destroys the front child
    // first and relies on this order to end the kept nodes last.
    root_.AdoptChild(std::move(newSceneRoot), 0);
    sceneRoot_ = raw;
    Register(*raw);
    Wake(*raw);
}

size_t Engine::BehaviourCount() const {
    // The list still contains the null slots of destroyed behaviours until Compact runs, hence the
    // subtraction.
    return behaviours_.size() - deadBehaviours_;
}

// --- Lifecycle -----------------------------------------------------------------------------------

void Engine::CallEnable(Behaviour& b) {
    // Set before the callback, so a change of state made inside OnEnable is compared with the new
    // state and does not enable twice.
    b.enableNotified_ = true;
    b.OnEnable();
    // Enabling, disabling and enabling again before the first Start queues the behaviour twice;
    // RunStarts drops the second entry through started_.
    if (!b.started_) pendingStart_.push_back(&b);
}

void Engine::CallDisable(Behaviour& b) {
    b.enableNotified_ = false;
    b.OnDisable();
}

void Engine::OnAttached(Behaviour& behaviour) {
    Node& n = *behaviour.node_;
    if (behaviour.slot_ == SIZE_MAX) Enlist(behaviour);
    // On an inactive node the behaviour is only enlisted; Wake calls its Awake once the node
    // becomes active.
    if (!n.activeInHierarchy()) return;
    Ref<Behaviour> alive(&behaviour);
    behaviour.awake_ = true;
    behaviour.OnLifeStage(Behaviour::LifeStage::BeforeAwake);
    behaviour.Awake();
    // Awake may have destroyed or disabled the behaviour or deactivated its node, so everything is
    // checked again. It may also have been enabled already through OnEnabledChanged, which acts as
    // soon as awake_ is set.
    if (alive && !behaviour.destroyed_ && behaviour.enabled_ && n.activeInHierarchy() &&
        !behaviour.enableNotified_)
        CallEnable(behaviour);
}

void Engine::OnEnabledChanged(Behaviour& b) {
    // Keeps OnEnable from coming before Awake; Wake reads enabled_ when the time comes.
    if (!b.awake_) return;
    bool should = b.enabled_ && b.node_->activeInHierarchy();
    if (should && !b.enableNotified_) CallEnable(b);
    if (!should && b.enableNotified_) CallDisable(b);
}

// Parents wake before their children, and each behaviour gets Awake and OnEnable before the next
// one on the node. On a later activation awake_ is already set, so only OnEnable is sent.
void Engine::Wake(Node& node) {
    if (!node.active_ || node.destroyPending_) return;
    Ref<Node> alive(&node);
    // Walked by index because an Awake may attach another behaviour to this node and grow the
    // vector.
    for (size_t i = 0; i < node.behaviours_.size(); ++i) {
        Behaviour* b = node.behaviours_[i].get();
        if (b->destroyed_) continue;
        if (!b->awake_) {
            b->awake_ = true;
            b->OnLifeStage(Behaviour::LifeStage::BeforeAwake);
            b->Awake();
            // The callback may have destroyed the node or made it inactive; in either case the
            // rest of the walk must not go on.
            if (!alive || !node.activeInHierarchy()) return;
        }
        if (b->enabled_ && !b->enableNotified_) {
            CallEnable(*b);
            if (!alive || !node.activeInHierarchy()) return;
        }
    }
    // Walk a snapshot: an Awake may move its own node elsewhere (DontDestroyOnLoad) or add siblings,
    // and the siblings after it must still wake.
    std::vector<Ref<Node>> children;
    children.reserve(node.children_.size());
    for (const auto& c : node.children_) children.emplace_back(c.get());
    for (const Ref<Node>& child : children) {
        if (child) Wake(*child);
        if (!alive) return;
    }
}

void Engine::DisableSubtree(Node& node) {
    for (size_t i = 0; i < node.behaviours_.size(); ++i) {
        Behaviour* b = node.behaviours_[i].get();
        if (b->enableNotified_) CallDisable(*b);
        // Routines die when their host's node goes inactive, as in the engine the rules were written for.
        routines_.StopAll(b);
    }
    // Children that are inactive themselves are skipped: they were not active in the hierarchy
    // before either, so there is nothing to disable.
    for (size_t i = 0; i < node.children_.size(); ++i)
        if (node.children_[i]->active_) DisableSubtree(*node.children_[i]);
}

// The caller passes the state from before its change, and only a change of the effective state
// counts: activating a node under an inactive parent goes from false to false and does nothing.
void Engine::RefreshActive(Node& node, bool wasActiveInHierarchy) {
    bool now = node.activeInHierarchy();
    if (now == wasActiveInHierarchy) return;
    if (now)
        Wake(node);
    else
        DisableSubtree(node);
}

void Engine::RunStarts() {
    // A Start may create or enable further behaviours; the loop goes on until they have started
    // too.
    while (!pendingStart_.empty()) {
        std::vector<Behaviour*> batch;
        batch.swap(pendingStart_);
        for (Behaviour* b : batch) {
            // A behaviour disabled before its Start is dropped here. As started_ is still false,
            // CallEnable queues it again when it is next enabled.
            if (!b || b->destroyed_ || b->started_ || !b->enableNotified_) continue;
            b->started_ = true;
            b->OnLifeStage(Behaviour::LifeStage::BeforeStart);
            b->Start();
        }
    }
}

void Engine::RunFixedUpdate() {
    // The count is taken once, so behaviours enlisted during this pass wait for the next one.
    size_t count = fixedUpdaters_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = fixedUpdaters_[i];
        if (b && b->started_ && b->enableNotified_) b->FixedUpdate();
    }
}

void Engine::RunUpdate() {
    // As in RunFixedUpdate, the indices hold during the loop: destroyed entries become null in
    // place, and additions go to the end.
    size_t count = updaters_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = updaters_[i];
        if (b && b->started_ && b->enableNotified_) b->Update();
    }
}

}  // namespace engine
