/*
 * Runs the throwing operators and turns an overflow into the bound with the true result's sign.
 */
#include "core/bignum/Saturating.h"

namespace Saturating {
namespace {

T_BigInteger Clamped(bool negative) {
    // Gives -(2^2239 - 1), one above the type's minimum, so the bound can still be negated without
    // overflow.
    return negative ? T_BigInteger(0) - Largest() : Largest();
}

}  // namespace

const T_BigInteger& Largest() {
    static const T_BigInteger largest = [] {
        T_BigInteger::Words words;
        words.fill(0xFFFFFFFFu);
        // The clear top bit keeps the value positive.
        words[T_BigInteger::maxLength - 1] = 0x7FFFFFFFu;
        return T_BigInteger::FromStored(words, T_BigInteger::maxLength);
    }();
    return largest;
}

T_BigInteger Add(const T_BigInteger& a, const T_BigInteger& b) {
    try {
        return a + b;
    } catch (const ArithmeticException&) {
        // Only two amounts of one sign overflow a sum.
        return Clamped(a.IsNegative());
    }
}

T_BigInteger Multiply(const T_BigInteger& a, const T_BigInteger& b) {
    try {
        return a * b;
    } catch (const ArithmeticException&) {
        // Unlike signs mean the product overflowed downwards.
        return Clamped(a.IsNegative() != b.IsNegative());
    }
}

}  // namespace Saturating
