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

#include "core/bignum/BigIntegerLimbs.h"

namespace bignum_words {

static_assert(std::endian::native == std::endian::little, "words are reinterpreted as 64-bit limbs");

namespace {

constexpr int kLimbs = kMax / 2;

// The copies below are a few limbs long, where a call into the library's memcpy costs more than the
// copy; GCC would otherwise turn the loops into such calls.
#if defined(__GNUC__) && !defined(__clang__)
#define HARNOK_PLAIN_LOOPS __attribute__((optimize("no-tree-loop-distribute-patterns")))
#else
#define HARNOK_PLAIN_LOOPS
#endif

// Packs n words into ceil(n / 2) limbs; the high half of an odd last limb is zero. Plain loops here and
// below: the operands are a few words long, where a library memcpy call costs more than the copy.
HARNOK_PLAIN_LOOPS inline int LoadLimbs(uint64_t* limbs, const uint32_t* w, int n) noexcept {
    const int full = n / 2;
    for (int k = 0; k < full; ++k) limbs[k] = LoadPair(w + 2 * k);
    if ((n & 1) != 0) limbs[full] = w[n - 1];
    return (n + 1) / 2;
}

// Unpacks limbs into n words (n <= 2 * limbs).
HARNOK_PLAIN_LOOPS inline void StoreWords(uint32_t* w, const uint64_t* limbs, int n) noexcept {
    const int full = n / 2;
    for (int k = 0; k < full; ++k) StorePair(w + 2 * k, limbs[k]);
    if ((n & 1) != 0) w[n - 1] = static_cast<uint32_t>(limbs[full]);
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

// Reciprocal of a normalised two-limb divisor (d1 with its high bit set): floor((2^192 - 1) / d) - 2^64.
inline uint64_t Reciprocal2(uint64_t d1, uint64_t d0) noexcept {
    uint64_t v = Reciprocal(d1);
    uint64_t p = d1 * v + d0;
    if (p < d0) {
        --v;
        if (p >= d1) {
            --v;
            p -= d1;
        }
        p -= d1;
    }
    const u128 t = static_cast<u128>(v) * d0;
    const auto t1 = static_cast<uint64_t>(t >> 64);
    const auto t0 = static_cast<uint64_t>(t);
    p += t1;
    if (p < t1) {
        --v;
        if (p > d1 || (p == d1 && t0 >= d0)) --v;
    }
    return v;
}

// (u2:u1:u0) / (d1:d0) for (u2:u1) < (d1:d0), d normalised, v = Reciprocal2(d1, d0): the quotient limb,
// with the remainder in r1:r0. No correction loop and no row pass (Moller and Granlund, as above).
inline uint64_t Div3By2(uint64_t u2, uint64_t u1, uint64_t u0, uint64_t d1, uint64_t d0, uint64_t v,
                        uint64_t* r1, uint64_t* r0) noexcept {
    const u128 d = (static_cast<u128>(d1) << 64) | d0;
    u128 q = static_cast<u128>(v) * u2 + ((static_cast<u128>(u2) << 64) | u1);
    auto q1 = static_cast<uint64_t>(q >> 64);
    const auto q0 = static_cast<uint64_t>(q);
    const uint64_t rHigh = u1 - q1 * d1;
    u128 r = ((static_cast<u128>(rHigh) << 64) | u0) - static_cast<u128>(d0) * q1 - d;
    ++q1;
    if (static_cast<uint64_t>(r >> 64) >= q0) {
        --q1;
        r += d;
    }
    if (r >= d) {
        ++q1;
        r -= d;
    }
    *r1 = static_cast<uint64_t>(r >> 64);
    *r0 = static_cast<uint64_t>(r);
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
    // Only the words below the length are read: the zeros above all become ones once the carry has
    // stopped, and reading them back from a fresh fill would stall.
    uint32_t carry = 1;
    const int n = *len;
    for (int i = 0; i < n; ++i) {
        const uint32_t v = ~w[i] + carry;
        carry = (carry != 0 && v == 0) ? 1 : 0;
        w[i] = v;
    }
    if (carry != 0) {  // the value was zero, and so is its negation
        *len = 1;
        return;
    }
    FillFrom(w, n, 0xFFFFFFFFu);
    *len = kMax;
}

int CompareMagnitudes(const uint32_t* a, int la, const uint32_t* b, int lb) noexcept {
    if (la != lb) return la < lb ? -1 : 1;
    for (int i = la - 1; i >= 0; --i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

// --- 2. Product -----------------------------------------------------------------------------------

HARNOK_PLAIN_LOOPS int MulMagnitudes(uint32_t* out, int outWords, const uint32_t* a, int na,
                                     const uint32_t* b, int nb) noexcept {
    if (na <= 4 && nb <= 4 && outWords >= 8) {
        // Two limbs at most on each side, the amounts of most of the game: four products in registers.
        const auto limb = [](const uint32_t* w, int n, int k) {
            const uint64_t lo = 2 * k < n ? w[2 * k] : 0;
            const uint64_t hi = 2 * k + 1 < n ? w[2 * k + 1] : 0;
            return lo | (hi << 32);
        };
        const uint64_t a0 = limb(a, na, 0);
        const uint64_t a1 = limb(a, na, 1);
        const uint64_t b0 = limb(b, nb, 0);
        const uint64_t b1 = limb(b, nb, 1);
        const u128 p00 = static_cast<u128>(a0) * b0;
        const u128 p01 = static_cast<u128>(a0) * b1;
        const u128 p10 = static_cast<u128>(a1) * b0;
        const u128 p11 = static_cast<u128>(a1) * b1;
        const u128 mid = (p00 >> 64) + static_cast<uint64_t>(p01) + static_cast<uint64_t>(p10);
        const u128 high = (mid >> 64) + (p01 >> 64) + (p10 >> 64) + static_cast<uint64_t>(p11);
        StorePair(out, static_cast<uint64_t>(p00));
        StorePair(out + 2, static_cast<uint64_t>(mid));
        StorePair(out + 4, static_cast<uint64_t>(high));
        StorePair(out + 6, static_cast<uint64_t>(p11 >> 64) + static_cast<uint64_t>(high >> 64));
        return na + nb;
    }
    // Words read in pairs as limbs where they stand. An odd length reads one word more, which is zero
    // in every normal value; when it is not (words set by hand above the length), the operand is
    // copied with that word cleared.
    uint64_t copyA[kLimbs + 1];
    uint64_t copyB[kLimbs + 1];
    const void* A = a;
    const void* B = b;
    int la = (na + 1) / 2;
    int lb = (nb + 1) / 2;
    if ((na & 1) != 0 && a[na] != 0) {
        LoadLimbs(copyA, a, na);
        A = copyA;
    }
    if ((nb & 1) != 0 && b[nb] != 0) {
        LoadLimbs(copyB, b, nb);
        B = copyB;
    }
    // The product is written straight into out when its whole limbs fit there.
    uint64_t buffer[2 * kLimbs + 2];
    void* P = 2 * (la + lb) <= outWords ? static_cast<void*>(out) : static_cast<void*>(buffer);
    // The longer operand runs along the rows, where the row kernel is at its fastest.
    if (la > lb) {
        std::swap(A, B);
        std::swap(la, lb);
    }
    // The first row needs no accumulation.
    SetLimbAt(P, lb, Mul1(P, B, lb, LimbAt(A, 0)));
    for (int i = 1; i < la; ++i) {
        const uint64_t ai = LimbAt(A, i);
        void* row = static_cast<char*>(P) + 8 * i;
        SetLimbAt(P, i + lb, ai != 0 ? AddMul1(row, B, lb, ai) : 0);
    }
    const int n = na + nb;
    if (P == buffer) StoreWords(out, buffer, n);
    return n;
}

// --- 3. Quotient and remainder --------------------------------------------------------------------

HARNOK_PLAIN_LOOPS int DivMagnitudes(uint32_t* quot, uint32_t* rem, int* remLen, const uint32_t* a, int la,
                                     const uint32_t* b, int lb) noexcept {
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
    } else if (m == 2) {
        // Two-limb divisor, normalised: each quotient limb straight from the reciprocal of both limbs.
        const int s = std::countl_zero(V[1]);
        const uint64_t d1 = s == 0 ? V[1] : (V[1] << s) | (V[0] >> (64 - s));
        const uint64_t d0 = V[0] << s;
        const uint64_t v = Reciprocal2(d1, d0);
        const auto shifted = [&](int i) {  // limb i of the dividend shifted left by s (i from -1 to n)
            const uint64_t hi = i < n ? U[i] : 0;
            const uint64_t lo = i > 0 ? U[i - 1] : 0;
            return s == 0 ? hi : (hi << s) | (lo >> (64 - s));
        };
        uint64_t r1 = shifted(n);
        uint64_t r0 = shifted(n - 1);
        for (int j = n - 2; j >= 0; --j) Q[j] = Div3By2(r1, r0, shifted(j), d1, d0, v, &r1, &r0);
        qn = n - 1;
        R[0] = s == 0 ? r0 : (r0 >> s) | (r1 << (64 - s));
        R[1] = r1 >> s;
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
            const uint64_t carry = SubMul1(un + j, vn, m, qhat);
            const uint64_t u = un[j + m];
            un[j + m] = u - carry;
            const bool negative = u < carry;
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

constexpr uint64_t kTen8 = 100000000u;
// 10^19 is the largest power of ten in a limb, and it has its high bit set, so each step of the decimal
// conversion divides by it with its reciprocal and no normalising shift.
constexpr uint64_t kTen19 = 10000000000000000000ull;
constexpr uint64_t kTen19Inverse = static_cast<uint64_t>(~u128{0} / kTen19 - (u128{1} << 64));

constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline char* PutPair(char* p, uint32_t v) noexcept {  // v < 100, two digits
    p -= 2;
    std::memcpy(p, kPairs + 2 * v, 2);
    return p;
}

inline char* PutEight(char* p, uint32_t v) noexcept {  // v < 10^8, exactly eight digits
    const uint32_t hi = v / 10000;
    const uint32_t lo = v % 10000;
    p = PutPair(p, lo % 100);
    p = PutPair(p, lo / 100);
    p = PutPair(p, hi % 100);
    return PutPair(p, hi / 100);
}

inline char* PutNineteen(char* p, uint64_t v) noexcept {  // v < 10^19, exactly nineteen digits
    p = PutEight(p, static_cast<uint32_t>(v % kTen8));
    v /= kTen8;
    p = PutEight(p, static_cast<uint32_t>(v % kTen8));
    const auto top = static_cast<uint32_t>(v / kTen8);  // below 1000
    p = PutPair(p, top % 100);
    *--p = static_cast<char>('0' + top / 100);
    return p;
}

inline char* PutWithoutZeros(char* p, uint64_t v) noexcept {  // at least one digit
    while (v >= 100) {
        p = PutPair(p, static_cast<uint32_t>(v % 100));
        v /= 100;
    }
    if (v >= 10) return PutPair(p, static_cast<uint32_t>(v));
    *--p = static_cast<char>('0' + v);
    return p;
}

// Decimal digits of a magnitude, written backwards ending at `end`; returns the start. Nineteen digits
// per pass over the limbs.
char* DecimalBackwards(char* end, const uint32_t* w, int len) noexcept {
    uint64_t L[kLimbs + 1];
    int n = LoadLimbs(L, w, len);
    char* p = end;
    while (n > 1) {
        uint64_t r = 0;
        for (int i = n - 1; i >= 0; --i) L[i] = DivPreinv(r, L[i], kTen19, kTen19Inverse, &r);
        // A divisor below 2^64 takes away less than a limb.
        if (L[n - 1] == 0) --n;
        p = PutNineteen(p, r);
    }
    return PutWithoutZeros(p, L[0]);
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
    } else if (radix == 10) {
        p = DecimalBackwards(end, mag, len);
    } else {
        uint32_t w[kMax];
        std::copy(mag, mag + len, w);
        const Chunk chunk = kChunks[radix];
        while (true) {
            const uint32_t part = DivSmall(w, len, chunk.base);
            len = NormalisedLength(w, len);
            const bool last = len == 1 && w[0] == 0;
            p = Emit(p, part, static_cast<uint32_t>(radix), chunk.digits, !last);
            if (last) break;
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
