#pragma once
namespace engine {
class BehaviourRegistry;
}

namespace Tarvik::Util {

// Registers CoroutineManager, Dontdestroy, SafeArea (both copies) and LoadExamples.
void RegisterUtilBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Tarvik::Util
