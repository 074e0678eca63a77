#pragma once
// The routine host on a node of its own: Instance is set when its node wakes, before any Start, so
// managers read it in their own Start step. Its routines run on the engine's scheduler and clock.
#include "engine/scene/Behaviour.h"
#include "sdk/util/ICoroutineManager.h"

namespace engine {
class BehaviourRegistry;
}

namespace Tarvik::Util {

class CoroutineManager final : public engine::Behaviour, public ICoroutineManager {
public:
    static inline CoroutineManager* Instance = nullptr;

    const engine::WaitForSeconds& WaitForOneSecond() const override { return waitForOneSecond_; }
    const engine::WaitForEndOfFrame& WaitForEndOfFrame() const override { return waitForEndOfFrame_; }
    const engine::WaitForFixedUpdate& WaitForFixedUpdate() const override { return waitForFixedUpdate_; }
    engine::RoutineHandle Coroutine(engine::Routine routine) override;
    void Stop(engine::RoutineHandle handle) override;

    void Awake() override;
    void OnDestroy() override;

private:
    engine::WaitForSeconds waitForOneSecond_{1.0f};
    engine::WaitForEndOfFrame waitForEndOfFrame_;
    engine::WaitForFixedUpdate waitForFixedUpdate_;
};

}  // namespace Tarvik::Util
