#pragma once

// Reference model for the big number tests: the 70-word two's-complement pattern of a value read and
// written through GMP, so that expected results come from an independent implementation.

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "core/bignum/T_BigInteger.h"

namespace bignum_test {

inline constexpr int kWords = T_BigInteger::maxLength;
inline constexpr int kBits = 32 * kWords;

inline mpz_class Pow2(unsigned long bits) {
    mpz_class r;
    mpz_ui_pow_ui(r.get_mpz_t(), 2, bits);
    return r;
}

inline const mpz_class& MaxValue() {
    static const mpz_class v = Pow2(kBits - 1) - 1;
    return v;
}
inline const mpz_class& MinValue() {
    static const mpz_class v = -Pow2(kBits - 1);
    return v;
}
inline bool InRange(const mpz_class& v) {
    return v >= MinValue() && v <= MaxValue();
}

// The signed value of all 70 words.
inline mpz_class ToMpz(const T_BigInteger& bi) {
    mpz_class r;
    mpz_import(r.get_mpz_t(), kWords, -1, sizeof(uint32_t), 0, 0, bi.data.data());
    if (bi.IsNegative()) r -= Pow2(kBits);
    return r;
}

// The 70-word pattern of v modulo 2^2240.
inline T_BigInteger::Words PatternOf(const mpz_class& v) {
    mpz_class m;
    mpz_fdiv_r_2exp(m.get_mpz_t(), v.get_mpz_t(), kBits);
    T_BigInteger::Words w{};
    size_t count = 0;
    mpz_export(w.data(), &count, -1, sizeof(uint32_t), 0, 0, m.get_mpz_t());
    return w;
}

inline int NormalisedLength(const T_BigInteger::Words& w) {
    int len = kWords;
    while (len > 1 && w[len - 1] == 0) --len;
    return len;
}

// The value v as the type stores it after normalising.
inline T_BigInteger FromMpz(const mpz_class& v) {
    const T_BigInteger::Words w = PatternOf(v);
    return T_BigInteger::FromStored(w, NormalisedLength(w));
}

// Random operands: mostly 1..60 words of mixed word patterns, with a share of full-width values and of
// the range boundaries, about 40 % negative.
class OperandSource {
public:
    explicit OperandSource(uint32_t seed) : rng_(seed) {}

    mpz_class Next() {
        const uint32_t kind = rng_() % 20;
        if (kind == 0) return Boundary();
        const int words = kind <= 3 ? 61 + static_cast<int>(rng_() % 9) : 1 + static_cast<int>(rng_() % 60);
        mpz_class v = Magnitude(words);
        if (rng_() % 5 < 2) v = -v;
        return v;
    }

    mpz_class Magnitude(int words) {
        mpz_class v = 0;
        for (int i = 0; i < words; ++i) {
            uint32_t w;
            switch (rng_() % 6) {
                case 0:
                    w = 0;
                    break;
                case 1:
                    w = 0xFFFFFFFFu;
                    break;
                case 2:
                    w = 0x80000000u;
                    break;
                default:
                    w = static_cast<uint32_t>(rng_());
                    break;
            }
            if (i == 0 && w == 0) w = 1 + static_cast<uint32_t>(rng_() % 0xFFFF);
            v = (v << 32) + w;
        }
        // Full-width magnitudes must stay below 2^2239 to be a value.
        if (words >= kWords) v = v % Pow2(kBits - 1);
        return v;
    }

    mpz_class Boundary() {
        static const mpz_class table[] = {mpz_class(0), mpz_class(1),   mpz_class(-1),  MaxValue(),
                                          MinValue(),   MaxValue() - 1, MinValue() + 1, Pow2(31),
                                          Pow2(32),     Pow2(32) - 1,   -Pow2(32),      Pow2(63),
                                          Pow2(64) - 1, Pow2(1119),     -Pow2(1119),    Pow2(1120),
                                          Pow2(2238),   -Pow2(2238),    Pow2(2208) + 1, Pow2(2207) * 3};
        return table[rng_() % (sizeof(table) / sizeof(table[0]))];
    }

    uint32_t Below(uint32_t n) { return static_cast<uint32_t>(rng_() % n); }
    std::mt19937& Engine() { return rng_; }

private:
    std::mt19937 rng_;
};

// The message of the ArithmeticException that f throws, or nothing when it returns.
template <typename F>
std::optional<std::string> ArithmeticMessage(F&& f) {
    try {
        f();
    } catch (const ArithmeticException& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

}  // namespace bignum_test
