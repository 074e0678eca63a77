/*
 * Keeps one factory per class name and runs it on each Create of a known name.
 */
#include "engine/template/BehaviourRegistry.h"

#include "engine/scene/Behaviour.h"

namespace engine {

// Stores what Register worked out for T at compile time; a factory given straight to Add does not
// pass through here.
void BehaviourRegistry::MarkUpdates(Behaviour& b, bool update, bool fixedUpdate) {
    b.runsUpdate_ = update;
    b.runsFixedUpdate_ = fixedUpdate;
}

void BehaviourRegistry::Add(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

bool BehaviourRegistry::Contains(std::string_view name) const {
    return factories_.count(std::string(name)) > 0;
}

std::unique_ptr<Behaviour> BehaviourRegistry::Create(std::string_view name) const {
    auto it = factories_.find(std::string(name));
    if (it == factories_.end()) return nullptr;
    return it->second();
}

}  // namespace engine
