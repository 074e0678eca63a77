#include "core/bignum/BigIntegerWords.h"

// Sections
//   1. Fill, copy, negation and comparison
//   2. Product (64-bit limbs)
//   3. Quotient and remainder (64-bit limbs, Knuth's algorithm D)
//   4. Shifts
//   5. Text

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace bignum_words {

static_assert(std::endian::native == std::endian::little, "words are reinterpreted as 64-bit limbs");

namespace {

__extension__ using u128 = unsigned __int128;  // GCC and clang both provide it
constexpr int kLimbs = kMax / 2;

// Packs n words into ceil(n / 2) limbs; the high half of an odd last limb is zero. Plain loops here and
// below: the operands are a few words long, where a library memcpy call costs more than the copy.
inline int LoadLimbs(uint64_t* limbs, const uint32_t* w, int n) noexcept {
    const int full = n / 2;
    for (int k = 0; k < full; ++k) limbs[k] = uint64_t{w[2 * k]} | (uint64_t{w[2 * k + 1]} << 32);
    if ((n & 1) != 0) limbs[full] = w[n - 1];
    return (n + 1) / 2;
}

// Unpacks limbs into n words (n <= 2 * limbs).
inline void StoreWords(uint32_t* w, const uint64_t* limbs, int n) noexcept {
    for (int k = 0; 2 * k < n; ++k) {
        w[2 * k] = static_cast<uint32_t>(limbs[k]);
        if (2 * k + 1 < n) w[2 * k + 1] = static_cast<uint32_t>(limbs[k] >> 32);
    }
}

// (hi:lo) / d for hi < d.
inline uint64_t DivWide(uint64_t hi, uint64_t lo, uint64_t d, uint64_t* r) noexcept {
#if defined(__x86_64__)
    uint64_t q;
    uint64_t rem;
    __asm__("divq %4" : "=a"(q), "=d"(rem) : "a"(lo), "d"(hi), "rm"(d));
    *r = rem;
    return q;
#else
    const u128 n = (static_cast<u128>(hi) << 64) | lo;
    *r = static_cast<uint64_t>(n % d);
    return static_cast<uint64_t>(n / d);
#endif
}

// Reciprocal of a normalised divisor (high bit set): floor((2^128 - 1) / d) - 2^64.
inline uint64_t Reciprocal(uint64_t d) noexcept {
    uint64_t r;
    return DivWide(~d, ~uint64_t{0}, d, &r);
}

// (hi:lo) / d for hi < d, d normalised, v = Reciprocal(d): two multiplications in place of a divide
// instruction (Moller and Granlund, "Improved division by invariant integers").
inline uint64_t DivPreinv(uint64_t hi, uint64_t lo, uint64_t d, uint64_t v, uint64_t* r) noexcept {
    u128 q = static_cast<u128>(v) * hi;
    q += (static_cast<u128>(hi) << 64) | lo;
    uint64_t q1 = static_cast<uint64_t>(q >> 64) + 1;
    const auto q0 = static_cast<uint64_t>(q);
    uint64_t rem = lo - q1 * d;
    if (rem > q0) {
        --q1;
        rem += d;
    }
    if (rem >= d) {
        ++q1;
        rem -= d;
    }
    *r = rem;
    return q1;
}

}  // namespace

// --- 1. Fill, copy, negation and comparison ------------------------------------------------------

void FillFrom(uint32_t* w, int from, uint32_t value) noexcept {
    std::memset(w + from, static_cast<int>(value & 0xFF),
                sizeof(uint32_t) * static_cast<std::size_t>(kMax - from));
}

void CopyValue(uint32_t* dst, const uint32_t* src, int len) noexcept {
    if ((src[kMax - 1] & kSign) != 0) {
        std::memcpy(dst, src, sizeof(uint32_t) * kMax);
        return;
    }
    std::memcpy(dst, src, sizeof(uint32_t) * static_cast<std::size_t>(len));
    FillFrom(dst, len, 0);
}

bool NegateInto(uint32_t* dst, const uint32_t* src, int* len) noexcept {
    uint32_t carry = 1;
    for (int i = 0; i < kMax; ++i) {
        const uint32_t v = ~src[i] + carry;
        carry = (carry != 0 && v == 0) ? 1 : 0;
        dst[i] = v;
    }
    if ((dst[kMax - 1] & kSign) == (src[kMax - 1] & kSign)) return false;
    *len = NormalisedLength(dst, kMax);
    return true;
}

void NegateInPlace(uint32_t* w, int* len) noexcept {
    uint32_t carry = 1;
    for (int i = 0; i < kMax; ++i) {
        const uint32_t v = ~w[i] + carry;
        carry = (carry != 0 && v == 0) ? 1 : 0;
        w[i] = v;
    }
    *len = NormalisedLength(w, kMax);
}

int CompareMagnitudes(const uint32_t* a, int la, const uint32_t* b, int lb) noexcept {
    if (la != lb) return la < lb ? -1 : 1;
    for (int i = la - 1; i >= 0; --i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

// --- 2. Product -----------------------------------------------------------------------------------

int MulMagnitudes(uint32_t* out, const uint32_t* a, int na, const uint32_t* b, int nb) noexcept {
    uint64_t A[kLimbs + 1];
    uint64_t B[kLimbs + 1];
    uint64_t P[2 * kLimbs + 2];
    const int la = LoadLimbs(A, a, na);
    const int lb = LoadLimbs(B, b, nb);
    {
        // The first row needs no accumulation.
        const uint64_t a0 = A[0];
        uint64_t carry = 0;
        for (int j = 0; j < lb; ++j) {
            const u128 t = static_cast<u128>(a0) * B[j] + carry;
            P[j] = static_cast<uint64_t>(t);
            carry = static_cast<uint64_t>(t >> 64);
        }
        P[lb] = carry;
    }
    for (int i = 1; i < la; ++i) {
        const uint64_t ai = A[i];
        uint64_t carry = 0;
        if (ai != 0) {
            for (int j = 0; j < lb; ++j) {
                const u128 t = static_cast<u128>(ai) * B[j] + P[i + j] + carry;
                P[i + j] = static_cast<uint64_t>(t);
                carry = static_cast<uint64_t>(t >> 64);
            }
        }
        P[i + lb] = carry;
    }
    const int n = na + nb;
    StoreWords(out, P, n);
    return n;
}

// --- 3. Quotient and remainder --------------------------------------------------------------------

int DivMagnitudes(uint32_t* quot, uint32_t* rem, int* remLen, const uint32_t* a, int la, const uint32_t* b,
                  int lb) noexcept {
    uint64_t U[kLimbs + 2];
    uint64_t V[kLimbs + 1];
    uint64_t Q[kLimbs + 1];
    uint64_t R[kLimbs + 1];
    const int n = LoadLimbs(U, a, la);
    const int m = LoadLimbs(V, b, lb);
    int qn = 0;
    if (n == 1) {
        // Both fit a limb (a >= b > 0).
        Q[0] = U[0] / V[0];
        R[0] = U[0] % V[0];
        qn = 1;
    } else if (m == 1) {
        // One-limb divisor, normalised so that each digit comes from its reciprocal.
        const int s = std::countl_zero(V[0]);
        const uint64_t d = V[0] << s;
        const uint64_t v = Reciprocal(d);
        uint64_t r = s == 0 ? 0 : U[n - 1] >> (64 - s);
        for (int i = n - 1; i >= 0; --i) {
            const uint64_t lo = s == 0 ? U[i] : (U[i] << s) | (i > 0 ? U[i - 1] >> (64 - s) : 0);
            Q[i] = DivPreinv(r, lo, d, v, &r);
        }
        qn = n;
        R[0] = r >> s;
    } else {
        // Normalise so that the divisor's top limb has its high bit set; the quotient digit estimate
        // is then at most two too large.
        const int s = std::countl_zero(V[m - 1]);
        uint64_t vn[kLimbs + 1];
        uint64_t un[kLimbs + 2];
        if (s == 0) {
            std::copy(V, V + m, vn);
            std::copy(U, U + n, un);
            un[n] = 0;
        } else {
            for (int i = m - 1; i > 0; --i) vn[i] = (V[i] << s) | (V[i - 1] >> (64 - s));
            vn[0] = V[0] << s;
            un[n] = U[n - 1] >> (64 - s);
            for (int i = n - 1; i > 0; --i) un[i] = (U[i] << s) | (U[i - 1] >> (64 - s));
            un[0] = U[0] << s;
        }
        const uint64_t vTop = vn[m - 1];
        const uint64_t vSecond = vn[m - 2];
        const uint64_t vInverse = Reciprocal(vTop);
        for (int j = n - m; j >= 0; --j) {
            uint64_t qhat;
            uint64_t rhat;
            bool rhatOverflow = false;
            if (un[j + m] >= vTop) {
                qhat = ~uint64_t{0};
                rhat = un[j + m - 1] + vTop;
                rhatOverflow = rhat < vTop;
            } else {
                qhat = DivPreinv(un[j + m], un[j + m - 1], vTop, vInverse, &rhat);
            }
            while (!rhatOverflow &&
                   static_cast<u128>(qhat) * vSecond > ((static_cast<u128>(rhat) << 64) | un[j + m - 2])) {
                --qhat;
                rhat += vTop;
                rhatOverflow = rhat < vTop;
            }
            // un[j .. j + m] -= qhat * vn
            uint64_t carry = 0;
            uint64_t borrow = 0;
            for (int i = 0; i < m; ++i) {
                const u128 p = static_cast<u128>(qhat) * vn[i] + carry;
                carry = static_cast<uint64_t>(p >> 64);
                const uint64_t pl = static_cast<uint64_t>(p);
                const uint64_t u = un[i + j];
                const uint64_t t = u - pl;
                const uint64_t t2 = t - borrow;
                borrow = static_cast<uint64_t>(u < pl) + static_cast<uint64_t>(t < borrow);
                un[i + j] = t2;
            }
            const uint64_t u = un[j + m];
            const uint64_t t = u - carry;
            const uint64_t t2 = t - borrow;
            const bool negative = (u < carry) || (t < borrow);
            un[j + m] = t2;
            if (negative) {
                // The estimate was one too large: add the divisor back.
                --qhat;
                uint64_t c = 0;
                for (int i = 0; i < m; ++i) {
                    const u128 sum = static_cast<u128>(un[i + j]) + vn[i] + c;
                    un[i + j] = static_cast<uint64_t>(sum);
                    c = static_cast<uint64_t>(sum >> 64);
                }
                un[j + m] += c;
            }
            Q[j] = qhat;
        }
        qn = n - m + 1;
        if (s == 0) {
            std::copy(un, un + m, R);
        } else {
            for (int i = 0; i < m - 1; ++i) R[i] = (un[i] >> s) | (un[i + 1] << (64 - s));
            R[m - 1] = (un[m - 1] >> s) | (un[m] << (64 - s));
        }
    }
    int qLen = 1;
    if (quot != nullptr) {
        StoreWords(quot, Q, 2 * qn);
        FillFrom(quot, 2 * qn, 0u);
        qLen = NormalisedLength(quot, 2 * qn);
    }
    if (rem != nullptr) {
        StoreWords(rem, R, 2 * m);
        FillFrom(rem, 2 * m, 0u);
        *remLen = NormalisedLength(rem, 2 * m);
    }
    return qLen;
}

// --- 4. Shifts ------------------------------------------------------------------------------------

int ShiftLeftInPlace(uint32_t* w, int shiftVal) noexcept {
    int len = NormalisedLength(w, kMax);
    if (shiftVal <= 0 || (len == 1 && w[0] == 0)) return len;
    const int q = std::min(shiftVal / 32, kMax);
    const int r = shiftVal % 32;
    if (q > 0) {
        // Each whole-word step grows the length while there is room; past that, top words are lost.
        std::memmove(w + q, w, sizeof(uint32_t) * static_cast<std::size_t>(kMax - q));
        std::fill(w, w + q, 0u);
        len = std::min(kMax, len + q);
    }
    if (r > 0) {
        const uint32_t carry = w[len - 1] >> (32 - r);
        for (int i = len - 1; i > 0; --i) w[i] = (w[i] << r) | (w[i - 1] >> (32 - r));
        w[0] <<= r;
        if (carry != 0 && len < kMax) w[len++] = carry;
    }
    return len;
}

int ShiftRightInPlace(uint32_t* w, int shiftVal) noexcept {
    int len = NormalisedLength(w, kMax);
    if (shiftVal <= 0) return len;
    const int q = shiftVal / 32;
    const int r = shiftVal % 32;
    if (q >= len) {
        std::fill(w, w + len, 0u);
        return 1;
    }
    if (q > 0) {
        std::memmove(w, w + q, sizeof(uint32_t) * static_cast<std::size_t>(len - q));
        std::fill(w + len - q, w + len, 0u);
    }
    if (r > 0) {
        const int n = len - q;
        for (int i = 0; i < n - 1; ++i) w[i] = (w[i] >> r) | (w[i + 1] << (32 - r));
        w[n - 1] >>= r;
    }
    return NormalisedLength(w, len);
}

// --- 5. Text --------------------------------------------------------------------------------------

namespace {

constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

struct Chunk {
    uint32_t base;  // radix^digits, the largest power that fits a word
    int digits;
};

constexpr Chunk ChunkFor(int radix) {
    uint64_t base = static_cast<uint64_t>(radix);
    int digits = 1;
    while (base * static_cast<uint64_t>(radix) <= 0xFFFFFFFFull) {
        base *= static_cast<uint64_t>(radix);
        ++digits;
    }
    return Chunk{static_cast<uint32_t>(base), digits};
}

constexpr auto kChunks = [] {
    std::array<Chunk, 37> table{};
    for (int r = 2; r <= 36; ++r) table[r] = ChunkFor(r);
    return table;
}();

// w /= divisor in place over len words; returns the remainder. The divisor is a template constant for
// base 10, so the compiler turns the division into a multiplication.
template <uint32_t kDivisor>
inline uint32_t DivSmallConst(uint32_t* w, int len) noexcept {
    uint64_t r = 0;
    for (int i = len - 1; i >= 0; --i) {
        const uint64_t x = (r << 32) | w[i];
        w[i] = static_cast<uint32_t>(x / kDivisor);
        r = x % kDivisor;
    }
    return static_cast<uint32_t>(r);
}

inline uint32_t DivSmall(uint32_t* w, int len, uint32_t divisor) noexcept {
    uint64_t r = 0;
    for (int i = len - 1; i >= 0; --i) {
        const uint64_t x = (r << 32) | w[i];
        w[i] = static_cast<uint32_t>(x / divisor);
        r = x % divisor;
    }
    return static_cast<uint32_t>(r);
}

// Writes v in the radix backwards ending at p, exactly `digits` digits when pad, else without leading
// zeros (at least one digit). Returns the new start.
template <uint32_t kRadix>
inline char* EmitConst(char* p, uint64_t v, int digits, bool pad) noexcept {
    if (pad) {
        for (int i = 0; i < digits; ++i) {
            *--p = kDigits[v % kRadix];
            v /= kRadix;
        }
    } else {
        do {
            *--p = kDigits[v % kRadix];
            v /= kRadix;
        } while (v != 0);
    }
    return p;
}

inline char* Emit(char* p, uint64_t v, uint32_t radix, int digits, bool pad) noexcept {
    if (pad) {
        for (int i = 0; i < digits; ++i) {
            *--p = kDigits[v % radix];
            v /= radix;
        }
    } else {
        do {
            *--p = kDigits[v % radix];
            v /= radix;
        } while (v != 0);
    }
    return p;
}

char* DecimalBackwards(char* end, uint32_t* w, int len) noexcept {
    char* p = end;
    if (len <= 2) return EmitConst<10>(p, len == 1 ? w[0] : (uint64_t{w[1]} << 32 | w[0]), 0, false);
    while (true) {
        const uint32_t chunk = DivSmallConst<1000000000u>(w, len);
        len = NormalisedLength(w, len);
        if (len <= 2) {
            p = EmitConst<10>(p, chunk, 9, true);
            const uint64_t rest = len == 1 ? w[0] : (uint64_t{w[1]} << 32 | w[0]);
            return EmitConst<10>(p, rest, 0, false);
        }
        p = EmitConst<10>(p, chunk, 9, true);
    }
}

}  // namespace

std::size_t MagnitudeToChars(char* out, const uint32_t* mag, int len, int radix, bool negative) noexcept {
    char buffer[T_BigInteger::MaxTextLength];
    char* const end = buffer + sizeof(buffer);
    char* p = end;
    if (len == 1 && mag[0] == 0) {
        *--p = '0';
    } else if (std::has_single_bit(static_cast<unsigned>(radix))) {
        const int bits = std::countr_zero(static_cast<unsigned>(radix));
        const int totalBits = 32 * (len - 1) + (32 - std::countl_zero(mag[len - 1]));
        for (int pos = 0; pos < totalBits; pos += bits) {
            const int word = pos / 32;
            const int shift = pos % 32;
            uint64_t v = mag[word] >> shift;
            if (shift + bits > 32 && word + 1 < len) v |= uint64_t{mag[word + 1]} << (32 - shift);
            *--p = kDigits[v & static_cast<unsigned>(radix - 1)];
        }
    } else {
        uint32_t w[kMax];
        std::copy(mag, mag + len, w);
        if (radix == 10) {
            p = DecimalBackwards(end, w, len);
        } else {
            const Chunk chunk = kChunks[radix];
            while (true) {
                const uint32_t part = DivSmall(w, len, chunk.base);
                len = NormalisedLength(w, len);
                const bool last = len == 1 && w[0] == 0;
                p = Emit(p, part, static_cast<uint32_t>(radix), chunk.digits, !last);
                if (last) break;
            }
        }
    }
    if (negative) *--p = '-';
    const auto n = static_cast<std::size_t>(end - p);
    std::memcpy(out, p, n);
    return n;
}

int ParseMagnitude(uint32_t* out, std::string_view digits, int radix) noexcept {
    const Chunk chunk = kChunks[radix];
    int len = 1;
    std::size_t i = 0;
    while (i < digits.size()) {
        uint32_t acc = 0;
        uint32_t scale = 1;
        for (int k = 0; k < chunk.digits && i < digits.size(); ++k, ++i) {
            const char c = digits[i];
            const uint32_t d =
                c <= '9' ? static_cast<uint32_t>(c - '0') : static_cast<uint32_t>((c | 0x20) - 'a' + 10);
            acc = acc * static_cast<uint32_t>(radix) + d;
            scale *= static_cast<uint32_t>(radix);
        }
        // out = out * scale + acc
        uint64_t carry = acc;
        for (int j = 0; j < len; ++j) {
            const uint64_t t = uint64_t{out[j]} * scale + carry;
            out[j] = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
        if (carry != 0 && len < kMax) out[len++] = static_cast<uint32_t>(carry);
    }
    return NormalisedLength(out, len);
}

}  // namespace bignum_words
