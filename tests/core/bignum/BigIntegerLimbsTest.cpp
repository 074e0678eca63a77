// The row and chain kernels against a plain 128-bit reference, at every length around their unrolled
// blocks and on the operands that carry the furthest (all ones), so that both the fast form (when the
// processor has it) and the portable form are held to the same results.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "core/bignum/BigIntegerLimbs.h"

namespace {

using bignum_words::u128;
using Limbs = std::vector<uint64_t>;

// Runs the row kernels (multiply and add, multiply and subtract, plain multiply) and the chain
// kernels (add, subtract) on generated operands, and compares the returned carry or borrow and the
// resulting limbs with a simple loop in 128-bit arithmetic. Make builds the operands, and kCases
// picks their fills and the multiplier. Whole vectors are compared, including the guard limb past
// the end, so a write beyond n fails as well. The random seeds are fixed, so a failure comes back
// on the next run.
enum class Fill { random, allOnes, zeros };

Limbs Make(std::mt19937_64& rng, long n, Fill fill) {
    Limbs v(static_cast<std::size_t>(n) + 1);  // one limb past the end, which no kernel may touch
    for (auto& x : v) x = fill == Fill::random ? rng() : (fill == Fill::allOnes ? ~uint64_t{0} : 0);
    v.back() = 0x5A5A5A5A5A5A5A5Aull;
    return v;
}

// The chain test uses up for its first operand and rp for its second, and ignores v.
struct Case {
    Fill up;
    Fill rp;
    uint64_t v;  // 0 means a random multiplier
};

const Case kCases[] = {
    {Fill::random, Fill::random, 0},
    {Fill::allOnes, Fill::allOnes, ~uint64_t{0}},  // largest product and carry at every step
    {Fill::allOnes, Fill::zeros, ~uint64_t{0}},    // difference borrows at every step
    {Fill::random, Fill::zeros, 1},
    {Fill::zeros, Fill::allOnes, 0},
};

TEST(BigIntegerLimbs, RowKernelsMatchTheReferenceAtEveryLength) {
    std::mt19937_64 rng(12);
    for (long n = 1; n <= 21; ++n) {
        for (const Case& c : kCases) {
            for (int round = 0; round < 20; ++round) {
                const Limbs up = Make(rng, n, c.up);
                const Limbs rp = Make(rng, n, c.rp);
                const uint64_t v = c.v != 0 ? c.v : rng();

                // The row kernels update their destination in place, so both references start from
                // the old content of rp.
                Limbs sumRef = rp;
                Limbs diffRef = rp;
                uint64_t carryRef = 0;
                uint64_t mulCarry = 0;
                uint64_t borrowRef = 0;
                for (long j = 0; j < n; ++j) {
                    // The sum cannot overflow: (2^64-1)^2 plus two more values of 2^64-1 is
                    // exactly 2^128-1.
                    const u128 t = static_cast<u128>(v) * up[j] + sumRef[j] + carryRef;
                    sumRef[j] = static_cast<uint64_t>(t);
                    carryRef = static_cast<uint64_t>(t >> 64);
                    const u128 p = static_cast<u128>(v) * up[j] + mulCarry;
                    mulCarry = static_cast<uint64_t>(p >> 64);
                    // A negative result wraps around in 128 bits and sets the high half, so 0 - 1
                    // leaves all ones in the limb and a borrow of 1.
                    const u128 d = static_cast<u128>(diffRef[j]) - static_cast<uint64_t>(p) - borrowRef;
                    diffRef[j] = static_cast<uint64_t>(d);
                    borrowRef = (d >> 64) != 0 ? 1 : 0;
                }

                for (const bool portable : {false, true}) {
                    Limbs sum = rp;
                    const uint64_t carry = portable
                                               ? bignum_words::AddMul1Portable(sum.data(), up.data(), n, v)
                                               : bignum_words::AddMul1(sum.data(), up.data(), n, v);
                    EXPECT_EQ(carry, carryRef) << "n " << n << " portable " << portable;
                    EXPECT_EQ(sum, sumRef) << "n " << n << " portable " << portable;
                    if (!portable) {  // the first row of a product: no accumulation
                        // Starts from the old content of rp to show that Mul1 overwrites its
                        // destination instead of adding to it.
                        Limbs product = rp;
                        Limbs zeros(rp.size(), 0);
                        zeros.back() = rp.back();
                        Limbs productRef = zeros;
                        // Adding onto zeros gives the plain product. The portable kernel used for
                        // it is itself held to the 128-bit loop in the next pass.
                        const uint64_t top =
                            bignum_words::AddMul1Portable(productRef.data(), up.data(), n, v);
                        EXPECT_EQ(bignum_words::Mul1(product.data(), up.data(), n, v), top) << "n " << n;
                        EXPECT_EQ(product, productRef) << "n " << n;
                    }
                    Limbs diff = rp;
                    const uint64_t borrow = portable
                                                ? bignum_words::SubMul1Portable(diff.data(), up.data(), n, v)
                                                : bignum_words::SubMul1(diff.data(), up.data(), n, v);
                    // The kernel returns the product's carry and the last borrow as one word. The
                    // carry is at most 2^64-2, so adding the borrow cannot wrap.
                    EXPECT_EQ(borrow, mulCarry + borrowRef) << "n " << n << " portable " << portable;
                    EXPECT_EQ(diff, diffRef) << "n " << n << " portable " << portable;
                }
            }
        }
    }
}

TEST(BigIntegerLimbs, ChainKernelsMatchTheReferenceAtEveryLength) {
    std::mt19937_64 rng(21);
    // Starts at 0, unlike the rows: with no limbs the carry must be 0 and the guard limb
    // untouched.
    for (long n = 0; n <= 9; ++n) {
        for (const Case& c : kCases) {
            for (int round = 0; round < 20; ++round) {
                const Limbs a = Make(rng, n, c.up);
                const Limbs b = Make(rng, n, c.rp);
                Limbs sumRef = a;
                Limbs diffRef = a;
                uint64_t carry = 0;
                uint64_t borrow = 0;
                for (long k = 0; k < n; ++k) {
                    const u128 s = static_cast<u128>(a[k]) + b[k] + carry;
                    sumRef[k] = static_cast<uint64_t>(s);
                    carry = static_cast<uint64_t>(s >> 64);
                    const u128 d = static_cast<u128>(a[k]) - b[k] - borrow;
                    diffRef[k] = static_cast<uint64_t>(d);
                    borrow = (d >> 64) != 0 ? 1 : 0;
                }
                // Copying a gives the result the right size and guard limb; its other limbs are to
                // be overwritten.
                Limbs sum = a;
                EXPECT_EQ(bignum_words::AddLimbs(sum.data(), a.data(), b.data(), n), carry) << "n " << n;
                EXPECT_EQ(sum, sumRef) << "n " << n;
                Limbs diff = a;
                EXPECT_EQ(bignum_words::SubLimbs(diff.data(), a.data(), b.data(), n), borrow) << "n " << n;
                EXPECT_EQ(diff, diffRef) << "n " << n;
            }
        }
    }
}

}  // namespace
