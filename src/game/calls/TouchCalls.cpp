/*
 * Passes tap effects to TouchMgr::Inst and builds made-up taps for it.
 */
#include "game/calls/TouchCalls.h"

#include "engine/Engine.h"
#include "game/economy/TouchMgr.h"

namespace Prj::Calls::Touch {

using Prj::Game::TouchMgr;

void TouchEff(const T_BigInteger& amount) {
    if (TouchMgr::Inst) TouchMgr::Inst->TouchEff(amount);
}

void Tap(engine::Vec2 canvasPoint) {
    if (!TouchMgr::Inst) return;
    engine::TouchEvent event;
    // Start and current point are set to the same screen position, so the touch has not moved.
    event.startScreen = event.screen = TouchMgr::Inst->engine().camera().CanvasToScreen(canvasPoint);
    TouchMgr::Inst->OnTouchStart(event);
}

}  // namespace Prj::Calls::Touch
