#pragma once
// Calls into tap training (TouchMgr).
#include "core/bignum/T_BigInteger.h"

namespace Prj::Calls::Touch {

void TouchEff(const T_BigInteger& amount);  // floats the amount up from the character, as a tap does

}  // namespace Prj::Calls::Touch
