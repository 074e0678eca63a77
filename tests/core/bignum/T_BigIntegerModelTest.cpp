// Property tests of T_BigInteger against GMP on thousands of random operands.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "BigIntegerModel.h"
#include "core/bignum/T_BigInteger.h"

using namespace bignum_test;

namespace {

// Compares arithmetic, shifts, comparisons, bitwise operators and text conversion of T_BigInteger
// with unbounded GMP integers. A test draws operands from a seeded source, turns them into the
// type with Build, applies the operator and mostly hands the result to Matches, which compares
// words and length and then calls IsWellFormed. GMP's result also decides whether an operation had
// to fail: values outside -2^2239 to 2^2239 - 1 must raise an arithmetic error, often with an
// exact message. kPairs is the number of rounds in most of the loops.
constexpr int kPairs = 4000;

// The value the type builds from a model value, through its own word-array constructor.
T_BigInteger Build(const mpz_class& v) {
    T_BigInteger::Words w = PatternOf(v);
    const int len = NormalisedLength(w);
    // The pattern has its least significant word first, while the constructor wants the most
    // significant first. After the reversal the used words sit at the end: 2^32 has length 2, so
    // its words 1 and 0 land at indexes 68 and 69 and the span starts at 70 - 2 = 68.
    std::reverse(w.begin(), w.begin() + kWords);
    // Most significant first: a negative pattern needs all 70 words, a non-negative one only its length.
    const int n = v < 0 ? kWords : len;
    return T_BigInteger(std::span<const uint32_t>(w.data() + kWords - n, static_cast<std::size_t>(n)));
}

// The stored-form rules every result keeps: zeros above the length when non-negative, full length when
// negative.
::testing::AssertionResult IsWellFormed(const T_BigInteger& bi) {
    // The length is checked first because the loop below uses it as an index. Zero still has
    // length 1. A length that is too long passes here and is caught by the comparison in Matches.
    if (bi.dataLength < 1 || bi.dataLength > kWords)
        return ::testing::AssertionFailure() << "length " << bi.dataLength;
    if (bi.IsNegative()) {
        if (bi.dataLength != kWords)
            return ::testing::AssertionFailure() << "negative with length " << bi.dataLength;
        return ::testing::AssertionSuccess();
    }
    for (int i = bi.dataLength; i < kWords; ++i)
        if (bi.data[i] != 0)
            return ::testing::AssertionFailure() << "word " << i << " above the length is set";
    return ::testing::AssertionSuccess();
}

// Same value, same words and same normalised length as the model's value.
::testing::AssertionResult Matches(const T_BigInteger& got, const mpz_class& want) {
    // The expected value comes from FromMpz rather than Build. Comparing words and length means
    // that an equal number stored with a superfluous length still fails.
    const T_BigInteger expected = FromMpz(want);
    if (got.data != expected.data || got.dataLength != expected.dataLength)
        return ::testing::AssertionFailure()
               << "got " << ToMpz(got).get_str(16) << " (length " << got.dataLength << "), want "
               << want.get_str(16) << " (length " << expected.dataLength << ")";
    return IsWellFormed(got);
}

std::string Upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    // GMP writes digits above 9 in lower case for these radixes, while ToString writes upper case.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

class BigIntegerModel : public ::testing::Test {
protected:
    OperandSource source{20260101};
};

}  // namespace

TEST_F(BigIntegerModel, SumAndDifferenceMatchOrFailExactlyOutsideTheRange) {
    for (int n = 0; n < kPairs; ++n) {
        const mpz_class a = source.Next();
        const mpz_class b = source.Next();
        const T_BigInteger x = Build(a);
        const T_BigInteger y = Build(b);
        SCOPED_TRACE(a.get_str(16) + " , " + b.get_str(16));
        for (const bool subtract : {false, true}) {
            // GMP's sum and difference are expression objects of different types, so both are
            // converted to mpz_class to give the conditional one type.
            const mpz_class want = subtract ? mpz_class(a - b) : mpz_class(a + b);
            T_BigInteger got;
            const auto message = ArithmeticMessage([&] { got = subtract ? x - y : x + y; });
            if (InRange(want)) {
                ASSERT_FALSE(message.has_value()) << *message;
                ASSERT_TRUE(Matches(got, want));
            } else {
                // An empty string means that an error was thrown without text; an optional with no
                // value would mean that nothing was thrown.
                ASSERT_EQ(message, std::optional<std::string>("")) << "sum/difference out of range";
            }
        }
    }
}

TEST_F(BigIntegerModel, ProductMatchesOrFailsExactlyOutsideTheRange) {
    int overflows = 0;
    for (int n = 0; n < kPairs; ++n) {
        const mpz_class a = source.Next();
        // Short second operands keep most products in range.
        const mpz_class b =
            source.Below(2) == 0 ? source.Next() : mpz_class(source.Magnitude(1 + source.Below(8)));
        SCOPED_TRACE(a.get_str(16) + " * " + b.get_str(16));
        const mpz_class want = a * b;
        T_BigInteger got;
        const auto message = ArithmeticMessage([&] { got = Build(a) * Build(b); });
        if (InRange(want)) {
            ASSERT_FALSE(message.has_value()) << *message;
            ASSERT_TRUE(Matches(got, want));
        } else {
            ++overflows;
            ASSERT_EQ(message, std::optional<std::string>("Multiplication overflow."));
        }
    }
    // More than 200 of the 4000 products must overflow, so a change to the operand mix cannot
    // quietly leave the failure branch untested.
    EXPECT_GT(overflows, kPairs / 20);
}

TEST_F(BigIntegerModel, QuotientTruncatesAndRemainderTakesTheDividendsSign) {
    for (int n = 0; n < kPairs; ++n) {
        const mpz_class a = source.Next();
        mpz_class b = source.Next();
        if (source.Below(3) == 0) b = mpz_class(source.Magnitude(1 + source.Below(3)));
        const T_BigInteger x = Build(a);
        const T_BigInteger y = Build(b);
        SCOPED_TRACE(a.get_str(16) + " / " + b.get_str(16));
        T_BigInteger q;
        T_BigInteger r;
        const auto qMessage = ArithmeticMessage([&] { q = x / y; });
        const auto rMessage = ArithmeticMessage([&] { r = x % y; });
        // This case must come before the zero divisor: -2^2239 divided by 0 is expected to report
        // the negation overflow, not to return 0.
        if (a == MinValue() || b == MinValue()) {
            // Both operands are made non-negative first, which -2^2239 cannot be.
            ASSERT_EQ(qMessage, std::optional<std::string>("Overflow in negation.\n"));
            ASSERT_EQ(rMessage, std::optional<std::string>("Overflow in negation.\n"));
            continue;
        }
        ASSERT_FALSE(qMessage.has_value()) << *qMessage;
        ASSERT_FALSE(rMessage.has_value()) << *rMessage;
        // Division by zero does not throw: the quotient is 0 and the remainder is the dividend.
        // GMP cannot divide by zero, so the round has to end before mpz_tdiv_qr.
        if (b == 0) {
            ASSERT_TRUE(Matches(q, 0));
            ASSERT_TRUE(r == x);
            continue;
        }
        mpz_class wantQ;
        mpz_class wantR;
        // This GMP division rounds toward zero, so -7 / 2 gives -3 with remainder -1.
        mpz_tdiv_qr(wantQ.get_mpz_t(), wantR.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
        ASSERT_TRUE(Matches(q, wantQ));
        ASSERT_TRUE(Matches(r, wantR));
    }
}

TEST_F(BigIntegerModel, DivisionByFullWidthDivisorsIsExact) {
    // Divisors of 67 to 70 words, where the quotient digits multiply out to the full capacity.
    for (int n = 0; n < 500; ++n) {
        const mpz_class a = source.Magnitude(70);
        const mpz_class b = source.Magnitude(67 + static_cast<int>(source.Below(4))) / (1 + source.Below(3));
        if (b == 0) continue;
        mpz_class wantQ;
        mpz_class wantR;
        mpz_tdiv_qr(wantQ.get_mpz_t(), wantR.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
        SCOPED_TRACE(a.get_str(16) + " / " + b.get_str(16));
        ASSERT_TRUE(Matches(Build(a) / Build(b), wantQ));
        ASSERT_TRUE(Matches(Build(a) % Build(b), wantR));
        // Truncation makes the quotient of -a the exact negative of the quotient of a, and a
        // negative divisor leaves the remainder alone: 7 % -2 is 1.
        ASSERT_TRUE(Matches(Build(-a) / Build(b), -wantQ));
        ASSERT_TRUE(Matches(Build(a) % Build(-b), wantR));
    }
}

TEST_F(BigIntegerModel, DivisionByShortDivisorsIsExact) {
    // Divisors of one to four words take the one- and two-limb paths, whose quotient limbs come from
    // reciprocals; the word patterns (zeros, all ones, a lone high bit) reach their correction steps.
    for (int n = 0; n < 3000; ++n) {
        const mpz_class b = source.Magnitude(1 + static_cast<int>(source.Below(4)));
        mpz_class a = source.Magnitude(1 + static_cast<int>(source.Below(65)));
        // Exact multiples and the largest remainder put the remainder on the divisor's boundary.
        switch (source.Below(3)) {
            case 0:
                a = a * b;
                break;
            case 1:
                a = a * b + b - 1;
                break;
            default:
                break;
        }
        mpz_class wantQ;
        mpz_class wantR;
        mpz_tdiv_qr(wantQ.get_mpz_t(), wantR.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
        SCOPED_TRACE(a.get_str(16) + " / " + b.get_str(16));
        ASSERT_TRUE(Matches(Build(a) / Build(b), wantQ));
        ASSERT_TRUE(Matches(Build(a) % Build(b), wantR));
    }
}

TEST_F(BigIntegerModel, LeftShiftWrapsAndGrowsTheLengthWhileThereIsRoom) {
    for (int n = 0; n < kPairs; ++n) {
        const mpz_class a = source.Next();
        // Counts run from -8 to 2311, covering shifts past the full width of 2240 bits. Zero and
        // negative counts must leave the value unchanged.
        const int k = static_cast<int>(source.Below(2320)) - 8;
        SCOPED_TRACE(a.get_str(16) + " << " + std::to_string(k));
        const T_BigInteger got = Build(a) << k;
        const mpz_class shifted = k > 0 ? mpz_class(a << static_cast<unsigned>(k)) : a;
        ASSERT_EQ(got.data, PatternOf(shifted));
        // The length is that of the unbounded shift of the word pattern, at most the capacity.
        mpz_class unsignedPattern;
        // This remainder is non-negative, so a negative value is measured by its full word
        // pattern: -1 counts as 2240 bits, not 1.
        mpz_fdiv_r_2exp(unsignedPattern.get_mpz_t(), a.get_mpz_t(), kBits);
        int wantLength = NormalisedLength(PatternOf(a));
        if (a != 0 && k > 0) {
            const auto bits = static_cast<long>(mpz_sizeinbase(unsignedPattern.get_mpz_t(), 2)) + k;
            // For 1 << 40 there are 41 bits, so (41 + 31) / 32 = 2 words. For 1 << 2300 the
            // formula gives 72, capped at 70, although the words are then all zero; such a length
            // is not normalised, so Matches cannot be used here.
            wantLength = static_cast<int>(std::min<long>(kWords, (bits + 31) / 32));
        }
        ASSERT_EQ(got.dataLength, wantLength);
    }
}

TEST_F(BigIntegerModel, RightShiftFloorsNegativeValues) {
    for (int n = 0; n < kPairs; ++n) {
        const mpz_class a = source.Next();
        const int k = static_cast<int>(source.Below(2320)) - 8;
        SCOPED_TRACE(a.get_str(16) + " >> " + std::to_string(k));
        mpz_class want = a;
        // Rounding goes down, not toward zero: -5 >> 1 is -3. Shifting out every bit therefore
        // leaves 0 for non-negative values and -1 for negative ones.
        if (k > 0) mpz_fdiv_q_2exp(want.get_mpz_t(), a.get_mpz_t(), static_cast<mp_bitcnt_t>(k));
        ASSERT_TRUE(Matches(Build(a) >> k, want));
    }
}

TEST_F(BigIntegerModel, TextRoundTripsInEveryTestedRadix) {
    for (int n = 0; n < kPairs; ++n) {
        const mpz_class a = source.Next();
        const T_BigInteger x = Build(a);
        for (const int radix : {2, 10, 16, 36}) {
            SCOPED_TRACE(a.get_str(16) + " radix " + std::to_string(radix));
            const std::string want = Upper(a.get_str(radix));
            ASSERT_EQ(x.ToString(radix), want);
            // Lower case and surrounding white space are accepted.
            const std::string text = (n % 2 == 0 ? "  " : "\t") + a.get_str(radix) + " \n";
            // Radix 2 alone is affected: in radix 16 the leading digit is 8 with place value
            // 2^2236, which still fits.
            if (a == MinValue() && radix == 2) {
                // Reading from the last digit, the place value of the leading digit would be 2^2239.
                ASSERT_EQ(ArithmeticMessage([&] { T_BigInteger(text, radix); }),
                          std::optional<std::string>("Multiplication overflow."));
                continue;
            }
            ASSERT_TRUE(Matches(T_BigInteger(text, radix), a));
        }
        ASSERT_EQ(x.ToString(), a.get_str(10));
    }
}

TEST_F(BigIntegerModel, TextOutsideTheRangeFailsAsArithmetic) {
    for (int n = 0; n < 300; ++n) {
        mpz_class a = MaxValue() + 1 + source.Magnitude(1 + source.Below(70));
        // The extra -1 matters: for a = 2^2239 a plain negation would give -2^2239, which is still
        // in range.
        if (n % 2 == 1) a = -a - 1;  // below -2^2239
        for (const int radix : {2, 10, 16, 36}) {
            SCOPED_TRACE(a.get_str(16) + " radix " + std::to_string(radix));
            const auto message = ArithmeticMessage([&] { T_BigInteger(a.get_str(radix), radix); });
            // Only the kind of error is checked, because the step that overflows first can differ,
            // and addition and multiplication carry different messages.
            ASSERT_TRUE(message.has_value());
        }
    }
}

TEST_F(BigIntegerModel, ComparisonsFollowTheSignedOrder) {
    for (int n = 0; n < kPairs; ++n) {
        const mpz_class a = source.Next();
        // Every fourth pair is equal, since independent draws would seldom exercise ==, <= and >=
        // on equal values. The two objects are still built separately.
        const mpz_class b = n % 4 == 0 ? a : source.Next();
        const T_BigInteger x = Build(a);
        const T_BigInteger y = Build(b);
        ASSERT_EQ(x < y, a < b);
        ASSERT_EQ(x > y, a > b);
        ASSERT_EQ(x <= y, a <= b);
        ASSERT_EQ(x >= y, a >= b);
        ASSERT_EQ(x == y, a == b);
        ASSERT_EQ(x != y, a != b);
        ASSERT_TRUE(Matches(x.max(y), a > b ? a : b));
        ASSERT_TRUE(Matches(x.min(y), a < b ? a : b));
    }
}

TEST_F(BigIntegerModel, BitwiseOperatorsActOnTheTwosComplementPattern) {
    for (int n = 0; n < kPairs; ++n) {
        const mpz_class a = source.Next();
        const mpz_class b = source.Next();
        const T_BigInteger x = Build(a);
        const T_BigInteger y = Build(b);
        // GMP treats negative numbers as two's complement with endless sign bits, so its results
        // match the fixed-width words. They also stay in range, so no failure case is needed: ~5
        // is -6.
        ASSERT_TRUE(Matches(x & y, mpz_class(a & b)));
        ASSERT_TRUE(Matches(x | y, mpz_class(a | b)));
        ASSERT_TRUE(Matches(x ^ y, mpz_class(a ^ b)));
        ASSERT_TRUE(Matches(~x, mpz_class(-a - 1)));
    }
}

TEST_F(BigIntegerModel, NegationIncrementAndDecrementMatchInsideTheRange) {
    for (int n = 0; n < kPairs; ++n) {
        const mpz_class a = source.Next();
        const T_BigInteger x = Build(a);
        // The range has one more negative value than positive ones, so -2^2239 can be neither
        // negated nor decremented. It can still be incremented, which is why the upper limit is
        // tested in a separate branch.
        if (a == MinValue()) {
            EXPECT_EQ(ArithmeticMessage([&] { (void)-x; }),
                      std::optional<std::string>("Overflow in negation.\n"));
            EXPECT_EQ(ArithmeticMessage([&] { (void)x.Decrement(); }),
                      std::optional<std::string>("Underflow in --."));
        } else {
            ASSERT_TRUE(Matches(-x, mpz_class(-a)));
            ASSERT_TRUE(Matches(x.abs(), mpz_class(abs(a))));
            ASSERT_TRUE(Matches(x.Decrement(), mpz_class(a - 1)));
        }
        if (a == MaxValue()) {
            EXPECT_EQ(ArithmeticMessage([&] { (void)x.Increment(); }),
                      std::optional<std::string>("Overflow in ++."));
        } else {
            ASSERT_TRUE(Matches(x.Increment(), mpz_class(a + 1)));
        }
        ASSERT_EQ(ToMpz(x), a);  // the operand itself is unchanged
    }
}
