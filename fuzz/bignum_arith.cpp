// Fuzzes T_BigInteger arithmetic on two operands decoded from the input: only the documented error
// kinds may escape an operator, and the results must keep the identities of integer arithmetic.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "core/bignum/T_BigInteger.h"

namespace {

// Aborting ends the process, which the fuzzer reports as a crash, and unlike assert it still works
// with NDEBUG defined.
void Require(bool condition) {
    if (!condition) std::abort();
}

// Words most significant first, optionally negated, so both signs and every length occur.
T_BigInteger Decode(const uint8_t*& p, std::size_t& size) {
    if (size == 0) return T_BigInteger();
    const uint8_t header = *p++;
    --size;
    // The header asks for 0 to 70 words, cut to what is left: 0x85 (133) asks for 62, but 10
    // remaining bytes give 2. p and size move past them, so the next call decodes the following
    // operand.
    const std::size_t words = std::min<std::size_t>(header % 71, size / 4);
    std::vector<uint32_t> w(words);
    if (words > 0) std::memcpy(w.data(), p, words * 4);
    p += words * 4;
    size -= words * 4;
    T_BigInteger v{std::span<const uint32_t>(w)};
    if ((header & 0x80) != 0 && !v.IsNegative()) v = -v;
    return v;
}

// The lowest two's complement value has no positive counterpart, so the division checks leave it
// out.
bool IsMostNegative(const T_BigInteger& v) {
    if (v.data[T_BigInteger::maxLength - 1] != 0x80000000u) return false;
    for (int i = 0; i < T_BigInteger::maxLength - 1; ++i)
        if (v.data[i] != 0) return false;
    return true;
}

// False means the operator threw ArithmeticException and its identity is skipped; any other
// exception escapes.
template <typename F>
bool Try(F&& f) {
    try {
        f();
        return true;
    } catch (const ArithmeticException&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const uint8_t* p = data;
    std::size_t rest = size;
    const T_BigInteger a = Decode(p, rest);
    const T_BigInteger b = Decode(p, rest);
    const int shift = rest > 0 ? *p % 96 : 0;
    const T_BigInteger zero;

    T_BigInteger sum;
    if (Try([&] { sum = a + b; })) Require(sum - b == a);
    T_BigInteger difference;
    if (Try([&] { difference = a - b; })) Require(difference + b == a);
    T_BigInteger product;
    if (Try([&] { product = a * b; }) && !(b == zero) && !IsMostNegative(product) && !IsMostNegative(b))
        Require(product / b == a);
    // The division runs outside Try, so an exception here ends the run; with b zero the identity
    // still demands r == a.
    if (!IsMostNegative(a) && !IsMostNegative(b)) {
        const T_BigInteger q = a / b;
        const T_BigInteger r = a % b;
        Require(q * b + r == a);
        if (!(b == zero)) {
            // Division must round toward zero: -7 / 2 gives -3 and remainder -1, not -4 and 1.
            Require(r.abs() < b.abs());
            Require(r == zero || r.IsNegative() == a.IsNegative());
        }
    }
    if (!a.IsNegative()) {
        T_BigInteger bits(a);
        // Bits pushed out at the top could not come back, so larger shifts are not checked.
        if (bits.bitCount() + shift < 2239) Require(((a << shift) >> shift) == a);
    }
    Require(T_BigInteger(a.ToString(), 10) == a);
    Require(!(a < b && b < a));
    Require((a < b) == (b > a));
    return 0;
}
