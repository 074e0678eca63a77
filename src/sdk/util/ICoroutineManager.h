#pragma once
// A host for the routines of plain objects that are not behaviours themselves (the ad placements wait
// on it before reloading). The three waits are reusable values that routines may await.
#include "engine/routine/Routine.h"

namespace Tarvik::Util {

class ICoroutineManager {
public:
    virtual ~ICoroutineManager() = default;

    virtual const engine::WaitForSeconds& WaitForOneSecond() const = 0;
    virtual const engine::WaitForEndOfFrame& WaitForEndOfFrame() const = 0;
    virtual const engine::WaitForFixedUpdate& WaitForFixedUpdate() const = 0;
    // Runs `routine` on the host; it lives as long as the host, whatever happens to whoever asked.
    virtual engine::RoutineHandle Coroutine(engine::Routine routine) = 0;
    virtual void Stop(engine::RoutineHandle handle) = 0;
};

}  // namespace Tarvik::Util
