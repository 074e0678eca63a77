// Number-theory operations of T_BigInteger against GMP, and the console self-tests.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "BigIntegerModel.h"
#include "core/bignum/T_BigInteger.h"
#include "core/bignum/T_BigIntegerRandom.h"

using namespace bignum_test;

namespace {

// Runs the number-theory operations of T_BigInteger on operands drawn as GMP integers and compares
// the results with GMP's own. Values enter through FromMpz and return through ToMpz, and expected
// failures are compared by their message. The fixture holds two generators with fixed seeds, one
// for operands and one handed to operations that draw random numbers themselves. GoogleTest builds
// a new fixture for each test, so tests do not affect each other's draws, but adding a draw inside
// a test changes the operands after it.
class BigIntegerExtras : public ::testing::Test {
protected:
    OperandSource source{777};
    T_BigInteger::RandomSource rand{12345};

    // Setting the low bit makes the value odd and non-zero: 6 becomes 7, and 0 becomes 1.
    mpz_class Odd(int words) { return source.Magnitude(words) | 1; }
};

// mpz_mod gives a value from 0 to n - 1 whatever the sign of v, so -1 modulo 97 becomes 96 and
// results that differ by a multiple of n compare equal.
mpz_class Residue(const mpz_class& v, const mpz_class& n) {
    mpz_class r;
    mpz_mod(r.get_mpz_t(), v.get_mpz_t(), n.get_mpz_t());
    return r;
}

}  // namespace

TEST_F(BigIntegerExtras, PrimeTableHoldsThe303PrimesBelow2000InOrder) {
    const auto& primes = T_BigInteger::primesBelow2000;
    EXPECT_EQ(primes.front(), 2);
    EXPECT_EQ(primes.back(), 1999);
    // mpz_nextprime returns the first prime above its argument, so starting from 1 gives 2, and a
    // missing, repeated or composite entry breaks the comparison at its place.
    mpz_class p = 1;
    for (const int q : primes) {
        mpz_nextprime(p.get_mpz_t(), p.get_mpz_t());
        ASSERT_EQ(p, q);
    }
    mpz_nextprime(p.get_mpz_t(), p.get_mpz_t());
    EXPECT_GT(p, 2000);
}

TEST_F(BigIntegerExtras, GcdModPowAndModInverseMatchGmp) {
    for (int n = 0; n < 300; ++n) {
        const mpz_class a = source.Magnitude(1 + static_cast<int>(source.Below(20)));
        const mpz_class b = source.Magnitude(1 + static_cast<int>(source.Below(20)));
        mpz_class g;
        mpz_gcd(g.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
        ASSERT_EQ(ToMpz(FromMpz(a).gcd(FromMpz(-b))), g);

        // Moduli up to 34 words reduce by Barrett's method, 35 words and more by division.
        const int modWords =
            n % 5 == 0 ? 35 + static_cast<int>(source.Below(3)) : 1 + static_cast<int>(source.Below(34));
        mpz_class m = source.Magnitude(modWords);
        // For 35 words the shift is 1120 - 1110 = 10 bits. The modulus keeps at most 1110 bits,
        // which can still exceed the 1088 bits of 34 words, and its square needs at most 2220.
        if (modWords >= 35) m = m >> (modWords * 32 - 1110);  // keep squares below 2^2239
        if (m < 2) m = 3;
        const mpz_class e = source.Magnitude(1 + static_cast<int>(source.Below(4)));
        mpz_class want;
        mpz_powm(want.get_mpz_t(), a.get_mpz_t(), e.get_mpz_t(), m.get_mpz_t());
        SCOPED_TRACE(a.get_str(16) + " ^ " + e.get_str(16) + " mod " + m.get_str(16));
        ASSERT_EQ(ToMpz(FromMpz(a).modPow(FromMpz(e), FromMpz(m))), want);

        mpz_class inverse;
        const T_BigInteger x = FromMpz(a);
        // mpz_invert returns 0 when a and m share a factor, and modInverse must then throw. On
        // success GMP's inverse lies between 0 and m - 1, so a merely congruent answer would fail.
        if (mpz_invert(inverse.get_mpz_t(), a.get_mpz_t(), m.get_mpz_t()) != 0 && m > 1) {
            ASSERT_EQ(ToMpz(x.modInverse(FromMpz(m))), inverse);
        } else {
            ASSERT_EQ(ArithmeticMessage([&] { (void)x.modInverse(FromMpz(m)); }),
                      std::optional<std::string>("No inverse!"));
        }
    }
}

TEST_F(BigIntegerExtras, ModPowOfANegativeBaseNegatesOddPowersAndRejectsNegativeExponents) {
    const T_BigInteger base(12345);
    const T_BigInteger m(1000003);
    // The result keeps the sign instead of moving into 0 to m - 1: 12345^3 mod 1000003 is 319545,
    // so the negative base must give -319545 and not 680458.
    EXPECT_EQ(ToMpz((-base).modPow(3, m)), -ToMpz(base.modPow(3, m)));
    EXPECT_TRUE((-base).modPow(4, m) == base.modPow(4, m));
    EXPECT_EQ(ArithmeticMessage([&] { (void)base.modPow(-1, m); }),
              std::optional<std::string>("Positive exponents only."));
    EXPECT_EQ(ArithmeticMessage([&] { (void)T_BigInteger(6).modInverse(9); }),
              std::optional<std::string>("No inverse!"));
}

TEST_F(BigIntegerExtras, PrimalityTestsSeparateKnownPrimesFromComposites) {
    struct Case {
        mpz_class value;
        bool prime;
        bool fermatFooled;  // Carmichael numbers pass Fermat's test for every coprime base
    };
    const mpz_class p256 = [] {
        mpz_class p = Pow2(255) + 12345;
        mpz_nextprime(p.get_mpz_t(), p.get_mpz_t());
        return p;
    }();
    // The search starts above p256 + 2, so q256 differs from p256 and their product is a composite
    // that is no square and has no factor below 2^255.
    const mpz_class q256 = [&] {
        mpz_class q = p256 + 2;
        mpz_nextprime(q.get_mpz_t(), q.get_mpz_t());
        return q;
    }();
    const Case cases[] = {
        {2, true, false},
        {3, true, false},
        {1999, true, false},
        {Pow2(61) - 1, true, false},
        {Pow2(127) - 1, true, false},
        {Pow2(521) - 1, true, false},
        {p256, true, false},
        {0, false, false},
        {1, false, false},
        {4, false, false},
        {1999 * 1997, false, false},
        {mpz_class("3215031751"), false, true},  // Carmichael, strong pseudoprime to bases 2, 3, 5 and 7
        {mpz_class("2047"), false, false},       // strong pseudoprime to base 2
        {Pow2(64) + 1, false, false},
        {p256 * q256, false, false},
        {mpz_class(561), false, true},
        {mpz_class("3825123056546413051"), false, true},  // Carmichael, strong pseudoprime to bases 2..23
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.get_str());
        const T_BigInteger v = FromMpz(c.value);
        EXPECT_EQ(v.isProbablePrime(), c.prime);
        EXPECT_EQ(v.isProbablePrime(10, rand), c.prime);
        EXPECT_EQ(v.RabinMillerTest(10, rand), c.prime);
        EXPECT_EQ(v.SolovayStrassenTest(10, rand), c.prime);
        // A Lucas test can accept some composites, so equality holds for the composites chosen
        // here; a new one must be known not to be a Lucas pseudoprime.
        EXPECT_EQ(v.LucasStrongTest(), c.prime);
        // For 561 = 3 * 11 * 17 only a base divisible by 3, 11 or 17 exposes the number, so the
        // outcome would depend on the bases drawn and is not asserted.
        if (!c.fermatFooled) {
            EXPECT_EQ(v.FermatLittleTest(10, rand), c.prime);
        }
        EXPECT_EQ((-v).isProbablePrime(), c.prime);  // by magnitude
    }
}

TEST_F(BigIntegerExtras, DeterministicPrimalityAgreesWithGmpOnRandomOddNumbers) {
    int primes = 0;
    for (int n = 0; n < 400; ++n) {
        const mpz_class v = Odd(1 + static_cast<int>(source.Below(5)));
        const bool want = mpz_probab_prime_p(v.get_mpz_t(), 30) > 0;
        primes += want ? 1 : 0;
        SCOPED_TRACE(v.get_str());
        ASSERT_EQ(FromMpz(v).isProbablePrime(), want);
        if (want) {
            ASSERT_TRUE(FromMpz(v).LucasStrongTest());  // primes always pass
        }
    }
    // Without this check the loop could pass while drawing almost no primes, leaving the accepting
    // side untested.
    EXPECT_GT(primes, 5);
}

TEST_F(BigIntegerExtras, JacobiMatchesGmpAndNeedsAnOddModulus) {
    for (int n = 0; n < 500; ++n) {
        mpz_class a = source.Magnitude(1 + static_cast<int>(source.Below(6)));
        if (n % 3 == 0) a = -a;
        const mpz_class b = Odd(1 + static_cast<int>(source.Below(6)));
        SCOPED_TRACE(a.get_str() + " / " + b.get_str());
        ASSERT_EQ(T_BigInteger::Jacobi(FromMpz(a), FromMpz(b)), mpz_jacobi(a.get_mpz_t(), b.get_mpz_t()));
    }
    // The failure is recorded only if the call returns. An exception of another type is not caught
    // here and fails the test as well.
    try {
        (void)T_BigInteger::Jacobi(3, 10);
        ADD_FAILURE() << "no error";
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Jacobi defined only for odd integers.");
    }
}

// With parameters 1 and -1 the three results are the Fibonacci number, the Lucas number and
// (-1)^k, reduced by n: k = 10 gives 55, 123 and 1, and k = 7 gives 13, 29 and -1.
TEST_F(BigIntegerExtras, LucasSequenceOfOneAndMinusOneGivesFibonacciAndLucasNumbers) {
    const mpz_class moduli[] = {mpz_class(1000003), Pow2(127) - 1, mpz_class(97) * 89};
    for (const mpz_class& n : moduli) {
        for (const unsigned long k : {0ul, 1ul, 2ul, 3ul, 7ul, 10ul, 64ul, 99ul, 100ul, 1000ul, 4095ul}) {
            SCOPED_TRACE("k = " + std::to_string(k) + " mod " + n.get_str());
            const auto lucas = T_BigInteger::LucasSequence(1, -1, T_BigInteger(k), FromMpz(n));
            mpz_class fib;
            mpz_class luc;
            mpz_fib_ui(fib.get_mpz_t(), k);
            mpz_lucnum_ui(luc.get_mpz_t(), k);
            EXPECT_EQ(Residue(ToMpz(lucas[0]), n), Residue(fib, n));
            EXPECT_EQ(Residue(ToMpz(lucas[1]), n), Residue(luc, n));
            EXPECT_EQ(Residue(ToMpz(lucas[2]), n), Residue(k % 2 == 0 ? 1 : -1, n));
        }
    }
}

TEST_F(BigIntegerExtras, SqrtBytesAndRandomBits) {
    for (int n = 0; n < 300; ++n) {
        const mpz_class a = source.Magnitude(1 + static_cast<int>(source.Below(30)));
        mpz_class root;
        mpz_sqrt(root.get_mpz_t(), a.get_mpz_t());
        ASSERT_TRUE(FromMpz(a).sqrt() == FromMpz(root)) << a.get_str();
        const std::vector<uint8_t> bytes = FromMpz(a).getBytes();
        // The bit count is rounded up to whole bytes: 0x120034 has 21 bits, so (21 + 7) / 8 = 3.
        // Zero does not fit this formula, because mpz_sizeinbase reports 1 for it, so it is
        // checked separately below.
        ASSERT_EQ(bytes.size(), (mpz_sizeinbase(a.get_mpz_t(), 2) + 7) / 8);
        ASSERT_NE(bytes.front(), 0);
        ASSERT_TRUE(T_BigInteger(bytes) == FromMpz(a));
    }
    EXPECT_TRUE(T_BigInteger(0).sqrt() == T_BigInteger(0));
    EXPECT_TRUE(T_BigInteger(0).getBytes().empty());
    EXPECT_EQ(T_BigInteger(0x00120034).getBytes(), (std::vector<uint8_t>{0x12, 0x00, 0x34}));

    for (const int bits : {1, 31, 32, 33, 100, 2239}) {
        T_BigInteger v;
        v.genRandomBits(bits, rand);
        EXPECT_EQ(v.bitCount(), bits);
    }
    T_BigInteger full;
    // 2240 bits fill all 70 words, so the top generated bit lands on the sign bit and the value
    // reads as negative; 2239 is the largest count that stays positive.
    full.genRandomBits(2240, rand);
    EXPECT_TRUE(full.IsNegative());
    EXPECT_EQ(full.dataLength, 70);
    EXPECT_EQ(ArithmeticMessage([&] { full.genRandomBits(2241, rand); }),
              std::optional<std::string>("Number of required bits > maxLength."));
}

TEST_F(BigIntegerExtras, GeneratorsGivePseudoprimesAndCoprimes) {
    const T_BigInteger p = T_BigInteger::genPseudoPrime(160, 10, rand);
    T_BigInteger bits(p);
    EXPECT_EQ(bits.bitCount(), 160);
    EXPECT_GT(mpz_probab_prime_p(ToMpz(p).get_mpz_t(), 30), 0);
    const T_BigInteger base(2 * 3 * 5 * 7 * 11 * 13);
    for (int n = 0; n < 20; ++n) {
        const T_BigInteger c = base.genCoPrime(64, rand);
        EXPECT_TRUE(c.gcd(base) == T_BigInteger(1));
    }
}

TEST_F(BigIntegerExtras, RsaRoundTripWithGeneratedKeysAndFailsWithAWrongKey) {
    const T_BigInteger p = T_BigInteger::genPseudoPrime(256, 10, rand);
    const T_BigInteger q = T_BigInteger::genPseudoPrime(256, 10, rand);
    const T_BigInteger n = p * q;
    const T_BigInteger phi = (p - 1) * (q - 1);
    // The exponent must be coprime to phi, or modInverse on the next line would throw.
    const T_BigInteger e = phi.genCoPrime(128, rand);
    const T_BigInteger d = e.modInverse(phi);
    EXPECT_TRUE((e * d) % phi == T_BigInteger(1));
    std::ostringstream out;
    EXPECT_TRUE(T_BigInteger::RSATest(20, n, e, d, rand, out)) << out.str();
    std::ostringstream wrong;
    // With d + 2 a message m comes back as m * m^(2e) mod n, which differs from m unless m^(2e)
    // acts as 1, so the very first round is expected to report the error.
    EXPECT_FALSE(T_BigInteger::RSATest(5, n, e, d + 2, rand, wrong));
    EXPECT_NE(wrong.str().find("Error at round 0"), std::string::npos);
    std::ostringstream fresh;
    EXPECT_TRUE(T_BigInteger::RSATest2(3, 128, rand, fresh)) << fresh.str();
}

TEST_F(BigIntegerExtras, ConsoleSelfTestsPass) {
    std::ostringstream out;
    EXPECT_TRUE(T_BigInteger::MulDivTest(300, rand, out)) << out.str();
    EXPECT_TRUE(T_BigInteger::SqrtTest(100, rand, out)) << out.str();
    std::ostringstream mainOut;
    // Main's outcome is judged by the text it writes, so changing its wording or its capitalised
    // True breaks the checks below.
    T_BigInteger::Main(rand, mainOut);
    const std::string text = mainOut.str();
    EXPECT_NE(text.find("2, 3, 5, 7, 11,"), std::string::npos);
    EXPECT_NE(text.find("1999, "), std::string::npos);
    EXPECT_NE(text.find("Count = 303"), std::string::npos);
    EXPECT_NE(text.find("RabinMillerTest(5) = True"), std::string::npos);
    EXPECT_NE(text.find("isProbablePrime() = True"), std::string::npos);
}
