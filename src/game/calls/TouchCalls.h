#pragma once
// Calls into tap training (TouchMgr). Every one does nothing when there is no TouchMgr (tests, tools).
#include "core/bignum/T_BigInteger.h"
#include "engine/math/Geometry.h"

namespace Prj::Calls::Touch {

void TouchEff(const T_BigInteger& amount);  // floats the amount up from the character, as a tap does
// One training tap at a canvas point, as if the player had tapped there (the hotkey's tap).
void Tap(engine::Vec2 canvasPoint);

}  // namespace Prj::Calls::Touch
