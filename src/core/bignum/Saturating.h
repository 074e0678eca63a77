#pragma once
// Sums and products of amounts that a stored value feeds (offline reward, income ticks, rewards paid):
// a result past the range is the largest amount of its sign instead of an exception, so no stored
// value, however large, can stop a start or a routine.
#include "core/bignum/T_BigInteger.h"

namespace Saturating {

// The largest amount, 2^2239 - 1, and its negation.
const T_BigInteger& Largest();
T_BigInteger Add(const T_BigInteger& a, const T_BigInteger& b);
T_BigInteger Multiply(const T_BigInteger& a, const T_BigInteger& b);

}  // namespace Saturating
