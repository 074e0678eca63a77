#pragma once
// The random source of T_BigInteger's number-theory extras: Mersenne Twister, seeded by the caller.
#include <random>

#include "core/bignum/T_BigInteger.h"

class T_BigInteger::RandomSource : public std::mt19937 {
public:
    using std::mt19937::mt19937;
};
