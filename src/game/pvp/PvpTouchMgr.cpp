/*
 * Feeds each drag event to PvpMgr as a world-space vector from the drag's start to the current
 * point. Awake stores the camera and a reference screen point before it subscribes the gestures,
 * since the handlers convert through both. OnDrag then picks the PvpMgr call by phase.
 */
#include "game/pvp/PvpTouchMgr.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/template/Binder.h"
#include "game/pvp/PvpMgr.h"

namespace Prj::Pvp {

using Quellin::Global::GLOBAL;

void PvpTouchMgr::Bind(engine::Binder& binder) {
    binder.BindBehaviour("_logic", _logic);
}

void PvpTouchMgr::Awake() {
    screenCamera = &engine().camera();
    // This is where the world origin appears on screen, not necessarily the screen's centre. Its z
    // is kept so that toWorldVector unprojects both of its points at the same depth.
    _centerScreenPoint = screenCamera->WorldToScreenPoint({0, 0, 0});
    SubscribeGestures({
        .onTouchStart = [this](const engine::TouchEvent& e) { OnTouchStart(e); },
        .onDragStart = [this](const engine::TouchEvent& e) { OnDrag(e, 0); },
        .onDragMove = [this](const engine::TouchEvent& e) { OnDrag(e, 1); },
        .onDragEnd = [this](const engine::TouchEvent& e) { OnDrag(e, 2); },
    });
}

PvpMgr* PvpTouchMgr::Logic() const {
    // The bound manager wins over the scene singleton; with neither, the result is null and OnDrag
    // drops the event.
    return _logic ? _logic : PvpMgr::Inst;
}

engine::Vec3 PvpTouchMgr::toWorldPoint(engine::Vec2 screenPoint) const {
    return screenCamera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 10});
}

engine::Vec2 PvpTouchMgr::toWorldVector(engine::Vec2 screenVector) const {
    // The camera need not sit on the world origin: measure from the origin's own world point.
    const engine::Vec3 origin = screenCamera->ScreenToWorldPoint(_centerScreenPoint);
    const engine::Vec3 p = screenCamera->ScreenToWorldPoint(
        {_centerScreenPoint.x + screenVector.x, _centerScreenPoint.y + screenVector.y, _centerScreenPoint.z});
    return {p.x - origin.x, p.y - origin.y};
}

void PvpTouchMgr::OnTouchStart(const engine::TouchEvent& /*e*/) {
    if (GLOBAL::bPopupShow) return;
    core::Log::Debug("PvpTouchMgr touch");
}

void PvpTouchMgr::OnDrag(const engine::TouchEvent& e, int phase) {
    if (GLOBAL::bPopupShow) return;
    PvpMgr* logic = Logic();
    if (!logic) return;
    // Measured from the drag's start, not from the previous event, so moves replace the aim
    // instead of adding to it.
    const engine::Vec2 w = toWorldVector(e.screen - e.startScreen);
    switch (phase) {
        case 0:
            core::Log::Debug("onSwipeStart");
            logic->enableArrow();
            logic->rotateArrow(e.startScreen, e.screen, w);
            break;
        case 1:
            core::Log::Debug("onSwipeSustain");
            logic->rotateArrow(e.startScreen, e.screen, w);
            break;
        default:
            core::Log::Debug("onSwipeEnd");
            logic->onSwipeEnd(e.startScreen, e.screen, w);
            break;
    }
}

}  // namespace Prj::Pvp
