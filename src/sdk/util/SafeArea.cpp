/*
 * Turns the camera's safe area into one offset of the node's local position.
 */
#include "sdk/util/SafeArea.h"

#include "engine/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "engine/template/Binder.h"

namespace Tarvik::Util {

void SafeArea::Bind(engine::Binder& binder) {
    binder.BindValue("_top", _top);
}

void SafeArea::Awake() {
    _lastSafeArea = node()->localPosition;
    const engine::Camera& camera = engine().camera();
    const float unsafeTop = static_cast<float>(camera.ScreenHeight()) - camera.SafeArea().Top();
    // With a screen 2400 high and a safe top at 2300, a top panel moves by -50, another by +50.
    _lastSafeArea.y += unsafeTop * (_top ? -0.5f : 0.5f);
    node()->localPosition = {_lastSafeArea.x, _lastSafeArea.y, 0};
}

}  // namespace Tarvik::Util
