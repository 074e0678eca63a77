#pragma once
// Readable failure messages for amounts.
#include <ostream>

#include "core/bignum/T_BigInteger.h"

inline void PrintTo(const T_BigInteger& value, std::ostream* os) {
    *os << value.ToString();
}
