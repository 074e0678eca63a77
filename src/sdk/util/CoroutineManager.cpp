/*
 * Publishes the host on waking and forwards routine requests to the behaviour's own scheduler
 * calls.
 */
#include "sdk/util/CoroutineManager.h"

namespace Tarvik::Util {

void CoroutineManager::Awake() {
    Instance = this;
}

void CoroutineManager::OnDestroy() {
    // Another host may have taken over Instance; its pointer must survive this destruction.
    if (Instance == this) Instance = nullptr;
}

engine::RoutineHandle CoroutineManager::Coroutine(engine::Routine routine) {
    return StartCoroutine(std::move(routine));
}

void CoroutineManager::Stop(engine::RoutineHandle handle) {
    StopCoroutine(handle);
}

}  // namespace Tarvik::Util
