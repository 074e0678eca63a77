#pragma once

// Row kernels on 64-bit limbs behind the product and the quotient: rp[0..n) += or -= up[0..n) * v.
// On x86-64 processors with BMI2 and ADX they run as an eight-way unrolled loop of mulx with two
// independent carry chains (adcx for the product's carries, adox for the sum), about twice as fast as
// what a compiler makes of the 128-bit form; elsewhere the portable form runs. Internal to
// src/core/bignum.

#include <cstdint>
#include <cstring>
#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>
#endif

namespace bignum_words {

__extension__ using u128 = unsigned __int128;  // GCC and clang both provide it

#if defined(__x86_64__) && defined(__GNUC__)
#define HARNOK_BIGNUM_X86_ASM 1
// BMI2 (mulx) and ADX (adcx, adox) from the processor's feature leaf 7 (clang 14 knows no "adx" for
// __builtin_cpu_supports).
inline bool DetectMulxAdx() noexcept {
    unsigned int a = 0;
    unsigned int b = 0;
    unsigned int c = 0;
    unsigned int d = 0;
    if (__get_cpuid_count(7, 0, &a, &b, &c, &d) == 0) return false;
    return (b & (1u << 8)) != 0 && (b & (1u << 19)) != 0;
}
// Read once at start; before that (a static value built earlier) it reads false and the portable form
// runs, which gives the same result.
inline const bool kHasMulxAdx = DetectMulxAdx();
#endif

// Limb k of memory that may hold the limbs as pairs of 32-bit words (the product works on the words
// of its operands and result in place); memcpy is the well-defined way to read them, and compiles to a
// plain load.
inline uint64_t LimbAt(const void* p, long k) noexcept {
    uint64_t v;
    std::memcpy(&v, static_cast<const char*>(p) + 8 * k, sizeof v);
    return v;
}
inline void SetLimbAt(void* p, long k, uint64_t v) noexcept {
    std::memcpy(static_cast<char*>(p) + 8 * k, &v, sizeof v);
}

inline uint64_t AddMul1Portable(void* rp, const void* up, long n, uint64_t v) noexcept {
    uint64_t carry = 0;
    for (long j = 0; j < n; ++j) {
        const u128 t = static_cast<u128>(v) * LimbAt(up, j) + LimbAt(rp, j) + carry;
        SetLimbAt(rp, j, static_cast<uint64_t>(t));
        carry = static_cast<uint64_t>(t >> 64);
    }
    return carry;
}

inline uint64_t SubMul1Portable(uint64_t* rp, const uint64_t* up, long n, uint64_t v) noexcept {
    uint64_t carry = 0;
    uint64_t borrow = 0;
    for (long j = 0; j < n; ++j) {
        const u128 p = static_cast<u128>(v) * up[j] + carry;
        carry = static_cast<uint64_t>(p >> 64);
        const u128 d = static_cast<u128>(rp[j]) - static_cast<uint64_t>(p) - borrow;
        rp[j] = static_cast<uint64_t>(d);
        borrow = static_cast<uint64_t>(d >> 64) & 1;
    }
    return carry + borrow;
}

#ifdef HARNOK_BIGNUM_X86_ASM
// One step of a row: lo:hi = up[k] * v; lo += carry-in (CF chain); rp[k] += lo (OF chain). For the
// difference the product limb is complemented first: rp - s = rp + ~s + 1, the 1 entering as the OF
// chain's first carry and each carry out of it meaning "no borrow". `not` leaves the flags alone, and
// the loop counts with lea and jrcxz, which do not touch them either.
// clang-format off
#define HARNOK_ADD_STEP(off, lo, hiIn, hiOut)              \
    "mulx " off "(%[up]), %[" lo "], %[" hiOut "]\n\t"     \
    "adcx %[" hiIn "], %[" lo "]\n\t"                      \
    "adox " off "(%[rp]), %[" lo "]\n\t"                   \
    "mov %[" lo "], " off "(%[rp])\n\t"

#define HARNOK_MUL_STEP(off, lo, hiIn, hiOut)              \
    "mulx " off "(%[up]), %[" lo "], %[" hiOut "]\n\t"     \
    "adcx %[" hiIn "], %[" lo "]\n\t"                      \
    "mov %[" lo "], " off "(%[rp])\n\t"

#define HARNOK_SUB_STEP(off, lo, hiIn, hiOut)              \
    "mulx " off "(%[up]), %[" lo "], %[" hiOut "]\n\t"     \
    "adcx %[" hiIn "], %[" lo "]\n\t"                      \
    "not %[" lo "]\n\t"                                    \
    "adox " off "(%[rp]), %[" lo "]\n\t"                   \
    "mov %[" lo "], " off "(%[rp])\n\t"

// The n & 3 single steps first (count in rcx), then one block of four when n & 4, then blocks of
// eight, the registers rotating. jrcxz reaches only 127 bytes, so the jump past the long block goes
// through a plain jmp.
#define HARNOK_ROW_LOOP(STEP)                              \
    "jrcxz 3f\n\t"                                         \
    "1:\n\t"                                               \
    STEP("0", "lo0", "carry", "hi0")                       \
    "mov %[hi0], %[carry]\n\t"                             \
    "lea 8(%[up]), %[up]\n\t"                              \
    "lea 8(%[rp]), %[rp]\n\t"                              \
    "lea -1(%%rcx), %%rcx\n\t"                             \
    "jrcxz 3f\n\t"                                         \
    "jmp 1b\n\t"                                           \
    "3:\n\t"                                               \
    "mov %[quads], %%rcx\n\t"                              \
    "jrcxz 6f\n\t"                                         \
    STEP("0", "lo0", "carry", "hi0")                       \
    STEP("8", "lo1", "hi0", "carry")                       \
    STEP("16", "lo0", "carry", "hi0")                      \
    STEP("24", "lo1", "hi0", "carry")                      \
    "lea 32(%[up]), %[up]\n\t"                             \
    "lea 32(%[rp]), %[rp]\n\t"                             \
    "6:\n\t"                                               \
    "mov %[octs], %%rcx\n\t"                               \
    "jrcxz 7f\n\t"                                         \
    "jmp 4f\n\t"                                           \
    "7:\n\t"                                               \
    "jmp 5f\n\t"                                           \
    "4:\n\t"                                               \
    STEP("0", "lo0", "carry", "hi0")                       \
    STEP("8", "lo1", "hi0", "carry")                       \
    STEP("16", "lo0", "carry", "hi0")                      \
    STEP("24", "lo1", "hi0", "carry")                      \
    STEP("32", "lo0", "carry", "hi0")                      \
    STEP("40", "lo1", "hi0", "carry")                      \
    STEP("48", "lo0", "carry", "hi0")                      \
    STEP("56", "lo1", "hi0", "carry")                      \
    "lea 64(%[up]), %[up]\n\t"                             \
    "lea 64(%[rp]), %[rp]\n\t"                             \
    "lea -1(%%rcx), %%rcx\n\t"                             \
    "jrcxz 5f\n\t"                                         \
    "jmp 4b\n\t"                                           \
    "5:\n\t"

// Rows of exactly four, eight and sixteen limbs, the lengths of most amounts, as straight lines: no
// counting and no taken branch.
#define HARNOK_ROW_4(STEP)                                 \
    STEP("0", "lo0", "carry", "hi0")                       \
    STEP("8", "lo1", "hi0", "carry")                       \
    STEP("16", "lo0", "carry", "hi0")                      \
    STEP("24", "lo1", "hi0", "carry")
#define HARNOK_ROW_8(STEP)                                 \
    HARNOK_ROW_4(STEP)                                     \
    STEP("32", "lo0", "carry", "hi0")                      \
    STEP("40", "lo1", "hi0", "carry")                      \
    STEP("48", "lo0", "carry", "hi0")                      \
    STEP("56", "lo1", "hi0", "carry")
#define HARNOK_ROW_16(STEP)                                \
    HARNOK_ROW_8(STEP)                                     \
    STEP("64", "lo0", "carry", "hi0")                      \
    STEP("72", "lo1", "hi0", "carry")                      \
    STEP("80", "lo0", "carry", "hi0")                      \
    STEP("88", "lo1", "hi0", "carry")                      \
    STEP("96", "lo0", "carry", "hi0")                      \
    STEP("104", "lo1", "hi0", "carry")                     \
    STEP("112", "lo0", "carry", "hi0")                     \
    STEP("120", "lo1", "hi0", "carry")
// clang-format on

inline uint64_t AddMul1Adx(void* rp, const void* up, long n, uint64_t v) noexcept {
    uint64_t lo0;
    uint64_t lo1;
    uint64_t hi0;
    uint64_t carry = 0;
    long rest = n & 3;
    const long quads = (n >> 2) & 1;
    const long octs = n >> 3;
    __asm__("xor %%r8d, %%r8d\n\t"            // r8 = 0, CF = OF = 0
            HARNOK_ROW_LOOP(HARNOK_ADD_STEP)  //
            "adcx %%r8, %[carry]\n\t"
            "adox %%r8, %[carry]\n\t"
            : [up] "+&r"(up), [rp] "+&r"(rp),
              "+&c"(rest), [carry] "+&r"(carry), [hi0] "=&r"(hi0), [lo0] "=&r"(lo0), [lo1] "=&r"(lo1)
            : "d"(v), [quads] "r"(quads), [octs] "r"(octs)
            : "r8", "cc", "memory");
    return carry;
}

inline uint64_t Mul1Adx(void* rp, const void* up, long n, uint64_t v) noexcept {
    uint64_t lo0;
    uint64_t lo1;
    uint64_t hi0;
    uint64_t carry = 0;
    long rest = n & 3;
    const long quads = (n >> 2) & 1;
    const long octs = n >> 3;
    __asm__("xor %%r8d, %%r8d\n\t"            // r8 = 0, CF = OF = 0
            HARNOK_ROW_LOOP(HARNOK_MUL_STEP)  //
            "adcx %%r8, %[carry]\n\t"
            "adox %%r8, %[carry]\n\t"
            : [up] "+&r"(up), [rp] "+&r"(rp),
              "+&c"(rest), [carry] "+&r"(carry), [hi0] "=&r"(hi0), [lo0] "=&r"(lo0), [lo1] "=&r"(lo1)
            : "d"(v), [quads] "r"(quads), [octs] "r"(octs)
            : "r8", "cc", "memory");
    return carry;
}

inline uint64_t SubMul1Adx(uint64_t* rp, const uint64_t* up, long n, uint64_t v) noexcept {
    uint64_t lo0;
    uint64_t lo1;
    uint64_t hi0;
    uint64_t noBorrow;
    uint64_t carry = 0;
    long rest = n & 3;
    const long quads = (n >> 2) & 1;
    const long octs = n >> 3;
    __asm__("mov $0x7fffffffffffffff, %%r8\n\t"
            "add $1, %%r8\n\t"  // OF = 1, CF = 0
            "mov $0, %%r8d\n\t" HARNOK_ROW_LOOP(HARNOK_SUB_STEP)
            "adcx %%r8, %[carry]\n\t"
            "mov $0, %[noBorrow]\n\t"
            "adox %%r8, %[noBorrow]\n\t"
            : [up] "+&r"(up), [rp] "+&r"(rp), "+&c"(rest), [carry] "+&r"(carry), [hi0] "=&r"(hi0),
              [lo0] "=&r"(lo0), [lo1] "=&r"(lo1), [noBorrow] "=&r"(noBorrow)
            : "d"(v), [quads] "r"(quads), [octs] "r"(octs)
            : "r8", "cc", "memory");
    return carry + 1 - noBorrow;
}

// The same rows for n == N exactly (4, 8 or 16), with the operands' limbs at fixed offsets.
#define HARNOK_FIXED_ADD(N)                                                                                \
    inline uint64_t AddMul1Adx##N(void* rp, const void* up, uint64_t v) noexcept {                         \
        uint64_t lo0;                                                                                      \
        uint64_t lo1;                                                                                      \
        uint64_t hi0;                                                                                      \
        uint64_t carry = 0;                                                                                \
        __asm__("xor %%r8d, %%r8d\n\t" HARNOK_ROW_##N(HARNOK_ADD_STEP) "adcx %%r8, %[carry]\n\t"         \
                "adox %%r8, %[carry]\n\t"                                                               \
                : [carry] "+&r"(carry), [hi0] "=&r"(hi0), [lo0] "=&r"(lo0), [lo1] "=&r"(lo1)              \
                : [up] "r"(up), [rp] "r"(rp), "d"(v)                                                     \
                : "r8", "cc", "memory"); \
        return carry;                                                                                      \
    }                                                                                                      \
    inline uint64_t Mul1Adx##N(void* rp, const void* up, uint64_t v) noexcept {                            \
        uint64_t lo0;                                                                                      \
        uint64_t lo1;                                                                                      \
        uint64_t hi0;                                                                                      \
        uint64_t carry = 0;                                                                                \
        __asm__("xor %%r8d, %%r8d\n\t" HARNOK_ROW_##N(HARNOK_MUL_STEP) "adcx %%r8, %[carry]\n\t"           \
                : [carry] "+&r"(carry), [hi0] "=&r"(hi0), [lo0] "=&r"(lo0), [lo1] "=&r"(lo1)               \
                : [up] "r"(up), [rp] "r"(rp), "d"(v)                                                       \
                : "r8", "cc", "memory");                                                                   \
        return carry;                                                                                      \
    }                                                                                                      \
    inline uint64_t SubMul1Adx##N(uint64_t* rp, const uint64_t* up, uint64_t v) noexcept {                 \
        uint64_t lo0;                                                                                      \
        uint64_t lo1;                                                                                      \
        uint64_t hi0;                                                                                      \
        uint64_t noBorrow;                                                                                 \
        uint64_t carry = 0;                                                                                \
        __asm__("mov $0x7fffffffffffffff, %%r8\n\t"                                                      \
                "add $1, %%r8\n\t"                                                                       \
                "mov $0, %%r8d\n\t" HARNOK_ROW_##N(HARNOK_SUB_STEP) "adcx %%r8, %[carry]\n\t"            \
                "mov $0, %[noBorrow]\n\t"                                                                \
                "adox %%r8, %[noBorrow]\n\t"                                                             \
                : [carry] "+&r"(carry), [hi0] "=&r"(hi0), [lo0] "=&r"(lo0), [lo1] "=&r"(lo1),             \
                  [noBorrow] "=&r"(noBorrow)                                                             \
                : [up] "r"(up), [rp] "r"(rp), "d"(v)                                                     \
                : "r8", "cc", "memory"); \
        return carry + 1 - noBorrow;                                                                       \
    }
// clang-format off
HARNOK_FIXED_ADD(4)
HARNOK_FIXED_ADD(8)
HARNOK_FIXED_ADD(16)
// clang-format on
#undef HARNOK_FIXED_ADD

// rp[0..n) = up[0..n) op vp[0..n) with the carry (adc) or borrow (sbb) chain in CF, for n >= 1;
// returns the carry or borrow out. Plain adc and sbb: no processor check needed.
// clang-format off
#define HARNOK_CHAIN_LOOP(OP)                              \
    "test %%rcx, %%rcx\n\t" /* CF = 0 */                   \
    "jrcxz 3f\n\t"         /* a single step for n & 1 */   \
    "mov (%[up]), %[t0]\n\t"                               \
    OP " (%[vp]), %[t0]\n\t"                               \
    "mov %[t0], (%[rp])\n\t"                               \
    "lea 8(%[up]), %[up]\n\t"                              \
    "lea 8(%[vp]), %[vp]\n\t"                              \
    "lea 8(%[rp]), %[rp]\n\t"                              \
    "3:\n\t"               /* then pairs */                \
    "mov %[pairs], %%rcx\n\t"                              \
    "jrcxz 5f\n\t"                                         \
    "4:\n\t"                                               \
    "mov (%[up]), %[t0]\n\t"                               \
    "mov 8(%[up]), %[t1]\n\t"                              \
    OP " (%[vp]), %[t0]\n\t"                               \
    OP " 8(%[vp]), %[t1]\n\t"                              \
    "mov %[t0], (%[rp])\n\t"                               \
    "mov %[t1], 8(%[rp])\n\t"                              \
    "lea 16(%[up]), %[up]\n\t"                             \
    "lea 16(%[vp]), %[vp]\n\t"                             \
    "lea 16(%[rp]), %[rp]\n\t"                             \
    "lea -1(%%rcx), %%rcx\n\t"                             \
    "jrcxz 5f\n\t"                                         \
    "jmp 4b\n\t"                                           \
    "5:\n\t"                                               \
    "setc %b[out]\n\t"
// clang-format on

inline uint64_t AddLimbsAsm(void* rp, const void* up, const void* vp, long n) noexcept {
    uint64_t t0;
    uint64_t t1;
    uint64_t out = 0;
    long single = n & 1;
    const long pairs = n >> 1;
    __asm__(HARNOK_CHAIN_LOOP("adc")
            : [up] "+&r"(up), [vp] "+&r"(vp), [rp] "+&r"(rp),
              "+&c"(single), [t0] "=&r"(t0), [t1] "=&r"(t1), [out] "+&q"(out)
            : [pairs] "r"(pairs)
            : "cc", "memory");
    return out;
}

inline uint64_t SubLimbsAsm(void* rp, const void* up, const void* vp, long n) noexcept {
    uint64_t t0;
    uint64_t t1;
    uint64_t out = 0;
    long single = n & 1;
    const long pairs = n >> 1;
    __asm__(HARNOK_CHAIN_LOOP("sbb")
            : [up] "+&r"(up), [vp] "+&r"(vp), [rp] "+&r"(rp),
              "+&c"(single), [t0] "=&r"(t0), [t1] "=&r"(t1), [out] "+&q"(out)
            : [pairs] "r"(pairs)
            : "cc", "memory");
    return out;
}
#undef HARNOK_CHAIN_LOOP
#undef HARNOK_ROW_LOOP
#undef HARNOK_ROW_4
#undef HARNOK_ROW_8
#undef HARNOK_ROW_16
#undef HARNOK_ADD_STEP
#undef HARNOK_MUL_STEP
#undef HARNOK_SUB_STEP
#endif

// rp[0..n) = up[0..n) + vp[0..n) (limbs, see LimbAt), n >= 0; returns the carry out.
inline uint64_t AddLimbs(void* rp, const void* up, const void* vp, long n) noexcept {
#ifdef HARNOK_BIGNUM_X86_ASM
    if (n > 0) return AddLimbsAsm(rp, up, vp, n);
#endif
    uint64_t carry = 0;
    for (long k = 0; k < n; ++k) {
        const uint64_t x = LimbAt(up, k);
        const uint64_t s = x + LimbAt(vp, k);
        const uint64_t t = s + carry;
        carry = static_cast<uint64_t>(s < x) | static_cast<uint64_t>(t < s);
        SetLimbAt(rp, k, t);
    }
    return carry;
}

// rp[0..n) = up[0..n) - vp[0..n), n >= 0; returns the borrow out.
inline uint64_t SubLimbs(void* rp, const void* up, const void* vp, long n) noexcept {
#ifdef HARNOK_BIGNUM_X86_ASM
    if (n > 0) return SubLimbsAsm(rp, up, vp, n);
#endif
    uint64_t borrow = 0;
    for (long k = 0; k < n; ++k) {
        const uint64_t x = LimbAt(up, k);
        const uint64_t y = LimbAt(vp, k);
        const uint64_t d = x - y;
        const uint64_t t = d - borrow;
        borrow = static_cast<uint64_t>(x < y) | static_cast<uint64_t>(d < borrow);
        SetLimbAt(rp, k, t);
    }
    return borrow;
}

// rp[0..n) += up[0..n) * v for n >= 1 (limbs, see LimbAt); returns the carry limb.
inline uint64_t AddMul1(void* rp, const void* up, long n, uint64_t v) noexcept {
#ifdef HARNOK_BIGNUM_X86_ASM
    if (kHasMulxAdx && n >= 2) {
        if (n == 16) return AddMul1Adx16(rp, up, v);
        if (n == 8) return AddMul1Adx8(rp, up, v);
        if (n == 4) return AddMul1Adx4(rp, up, v);
        return AddMul1Adx(rp, up, n, v);
    }
#endif
    return AddMul1Portable(rp, up, n, v);
}

// rp[0..n) = up[0..n) * v for n >= 1 (limbs, see LimbAt); returns the carry limb.
inline uint64_t Mul1(void* rp, const void* up, long n, uint64_t v) noexcept {
#ifdef HARNOK_BIGNUM_X86_ASM
    if (kHasMulxAdx && n >= 2) {
        if (n == 16) return Mul1Adx16(rp, up, v);
        if (n == 8) return Mul1Adx8(rp, up, v);
        if (n == 4) return Mul1Adx4(rp, up, v);
        return Mul1Adx(rp, up, n, v);
    }
#endif
    uint64_t carry = 0;
    for (long j = 0; j < n; ++j) {
        const u128 t = static_cast<u128>(v) * LimbAt(up, j) + carry;
        SetLimbAt(rp, j, static_cast<uint64_t>(t));
        carry = static_cast<uint64_t>(t >> 64);
    }
    return carry;
}

// rp[0..n) -= up[0..n) * v for n >= 1; returns what is still to be subtracted from rp[n].
inline uint64_t SubMul1(uint64_t* rp, const uint64_t* up, long n, uint64_t v) noexcept {
#ifdef HARNOK_BIGNUM_X86_ASM
    if (kHasMulxAdx && n >= 2) {
        if (n == 16) return SubMul1Adx16(rp, up, v);
        if (n == 8) return SubMul1Adx8(rp, up, v);
        if (n == 4) return SubMul1Adx4(rp, up, v);
        return SubMul1Adx(rp, up, n, v);
    }
#endif
    return SubMul1Portable(rp, up, n, v);
}

}  // namespace bignum_words
