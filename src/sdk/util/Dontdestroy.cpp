/*
 * Hands both of its settings to the engine as the node wakes.
 */
#include "sdk/util/Dontdestroy.h"

#include "engine/Engine.h"

namespace Tarvik::Util {

void Dontdestroy::Awake() {
    engine().DontDestroyOnLoad(node());
    engine().clock().SetTargetFrameRate(60);
}

}  // namespace Tarvik::Util
