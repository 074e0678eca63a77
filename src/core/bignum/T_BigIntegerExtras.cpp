// Number-theory operations of T_BigInteger and its console self-tests. Built as its own library
// (harnok_bignum_extras) for tools and tests; the game never links it.
//
// Sections
//   1. Prime table and small helpers
//   2. Modular power and Barrett reduction
//   3. gcd, random bits, inverse, bytes, square root
//   4. Primality tests and Lucas sequences
//   5. Generators
//   6. Self-tests

#include <algorithm>
#include <bit>
#include <ostream>

#include "core/bignum/T_BigInteger.h"
#include "core/bignum/T_BigIntegerRandom.h"

namespace {

constexpr int kMax = T_BigInteger::maxLength;
constexpr uint32_t kSign = 0x80000000u;

constexpr std::array<int, 303> MakePrimesBelow2000() {
    std::array<bool, 2000> composite{};
    std::array<int, 303> primes{};
    int count = 0;
    for (int i = 2; i < 2000; ++i) {
        if (composite[i]) continue;
        primes[count++] = i;
        for (int j = i * i; j < 2000; j += i) composite[j] = true;
    }
    return primes;
}

bool IsZero(const T_BigInteger& v) {
    return v.dataLength == 1 && v.data[0] == 0;
}
bool IsOne(const T_BigInteger& v) {
    return v.dataLength == 1 && v.data[0] == 1;
}

T_BigInteger Magnitude(const T_BigInteger& v) {
    return v.IsNegative() ? -v : v;
}

// Number of trailing zero bits (0 for zero).
int TrailingZeros(const T_BigInteger& v) {
    for (int i = 0; i < v.dataLength; ++i)
        if (v.data[i] != 0) return 32 * i + std::countr_zero(v.data[i]);
    return 0;
}

int RandomBelow(T_BigInteger::RandomSource& rand, int n) {
    return n <= 0 ? 0 : static_cast<int>(rand() % n);
}

// b^(2k) / n for Barrett reduction modulo n of k words, or zero when it does not fit the capacity.
T_BigInteger BarrettConstant(const T_BigInteger& n) {
    const int i = n.dataLength << 1;
    if (i >= kMax) return T_BigInteger();
    T_BigInteger constant;
    constant.data[i] = 1;
    constant.dataLength = i + 1;
    return constant / n;
}

// x mod n through Barrett reduction when the constant exists, else by division.
T_BigInteger Reduce(const T_BigInteger& x, const T_BigInteger& n, const T_BigInteger& constant) {
    if (IsZero(constant)) return x % n;
    return n.BarrettReduction(x, n, constant);
}

// A random base 1 < a < 2^(bits - 1) for the probabilistic tests.
T_BigInteger RandomBase(int bits, T_BigInteger::RandomSource& rand) {
    T_BigInteger a;
    while (true) {
        int testBits = 0;
        while (testBits < 2) testBits = RandomBelow(rand, bits);
        a.genRandomBits(testBits, rand);
        if (a.dataLength > 1 || (a.dataLength == 1 && a.data[0] != 1)) return a;
    }
}

// Values 0 to 3 decide the tests on their own; other even values are composite.
enum class Small { kComposite, kPrime, kUndecided };
Small SmallVerdict(const T_BigInteger& v) {
    if (v.dataLength == 1) {
        if (v.data[0] == 0 || v.data[0] == 1) return Small::kComposite;
        if (v.data[0] == 2 || v.data[0] == 3) return Small::kPrime;
    }
    return (v.data[0] & 1) == 0 ? Small::kComposite : Small::kUndecided;
}

bool StrongBaseTest(const T_BigInteger& thisVal, const T_BigInteger& a) {
    const T_BigInteger pSub1 = thisVal - 1;
    const int s = TrailingZeros(pSub1);
    const T_BigInteger t = pSub1 >> s;
    T_BigInteger b = a.modPow(t, thisVal);
    if (IsOne(b)) return true;
    for (int j = 0; j < s; ++j) {
        if (b == pSub1) return true;
        b = (b * b) % thisVal;
    }
    return false;
}

bool DividesBySmallPrime(const T_BigInteger& thisVal) {
    for (const int p : T_BigInteger::primesBelow2000) {
        const T_BigInteger divisor(p);
        if (divisor >= thisVal) break;
        if ((thisVal % divisor).IntValue() == 0) return true;
    }
    return false;
}

std::array<T_BigInteger, 3> LucasSequenceHelper(const T_BigInteger& P, const T_BigInteger& Q,
                                                const T_BigInteger& k, const T_BigInteger& n,
                                                const T_BigInteger& constant, int s);
bool LucasStrongTestHelper(const T_BigInteger& thisVal);

}  // namespace

// --- 1. Prime table ------------------------------------------------------------------------------

const std::array<int, 303> T_BigInteger::primesBelow2000 = MakePrimesBelow2000();

// --- 2. Modular power and Barrett reduction --------------------------------------------------------

T_BigInteger T_BigInteger::modPow(const T_BigInteger& exp, const T_BigInteger& n) const {
    if ((exp.data[kMax - 1] & kSign) != 0) throw ArithmeticException("Positive exponents only.");
    T_BigInteger resultNum(1);
    const bool thisNegative = IsNegative();
    const T_BigInteger modulus = Magnitude(n);
    T_BigInteger tempNum = thisNegative ? (-*this) % modulus : *this % modulus;
    const T_BigInteger constant = BarrettConstant(modulus);
    T_BigInteger e(exp);
    const int totalBits = e.bitCount();
    const bool negate = thisNegative && (exp.data[0] & 1) != 0;
    int count = 0;
    for (int pos = 0; pos < exp.dataLength; ++pos) {
        uint32_t mask = 1;
        for (int index = 0; index < 32; ++index) {
            if ((exp.data[pos] & mask) != 0) resultNum = Reduce(resultNum * tempNum, modulus, constant);
            mask <<= 1;
            tempNum = Reduce(tempNum * tempNum, modulus, constant);
            // Once the square is 1 it stays 1: nothing more changes the result.
            if (IsOne(tempNum)) return negate ? -resultNum : resultNum;
            if (++count == totalBits) break;
        }
    }
    return negate ? -resultNum : resultNum;
}

T_BigInteger T_BigInteger::BarrettReduction(const T_BigInteger& x, const T_BigInteger& n,
                                            const T_BigInteger& constant) const {
    const int k = n.dataLength;
    if (2 * k >= kMax) return x % n;  // no room for b^(k+1) terms
    const int kPlusOne = k + 1;
    const int kMinusOne = k - 1;
    // q1 = x / b^(k-1), q3 = q1 * constant / b^(k+1)
    T_BigInteger q1;
    for (int i = kMinusOne, j = 0; i < x.dataLength; ++i, ++j) q1.data[j] = x.data[i];
    q1.dataLength = std::max(1, x.dataLength - kMinusOne);
    const T_BigInteger q2 = q1 * constant;
    T_BigInteger q3;
    for (int i = kPlusOne, j = 0; i < q2.dataLength; ++i, ++j) q3.data[j] = q2.data[i];
    q3.dataLength = std::max(1, q2.dataLength - kPlusOne);

    // r1 = x mod b^(k+1), r2 = q3 * n mod b^(k+1)
    T_BigInteger r1;
    const int lengthToCopy = std::min(x.dataLength, kPlusOne);
    for (int i = 0; i < lengthToCopy; ++i) r1.data[i] = x.data[i];
    r1.dataLength = lengthToCopy;
    T_BigInteger r2;
    for (int i = 0; i < q3.dataLength; ++i) {
        if (q3.data[i] == 0) continue;
        uint64_t mcarry = 0;
        int t = i;
        for (int j = 0; j < n.dataLength && t < kPlusOne; ++j, ++t) {
            const uint64_t val = uint64_t{q3.data[i]} * n.data[j] + r2.data[t] + mcarry;
            r2.data[t] = static_cast<uint32_t>(val);
            mcarry = val >> 32;
        }
        if (t < kPlusOne) r2.data[t] = static_cast<uint32_t>(mcarry);
    }
    r2.dataLength = kPlusOne;
    while (r2.dataLength > 1 && r2.data[r2.dataLength - 1] == 0) --r2.dataLength;

    r1 -= r2;
    if (r1.IsNegative()) {
        T_BigInteger val;
        val.data[kPlusOne] = 1;
        val.dataLength = kPlusOne + 1;
        r1 += val;
    }
    while (r1 >= n) r1 -= n;
    return r1;
}

// --- 3. gcd, random bits, inverse, bytes, square root ------------------------------------------------

T_BigInteger T_BigInteger::gcd(const T_BigInteger& bi) const {
    T_BigInteger x = Magnitude(*this);
    T_BigInteger y = Magnitude(bi);
    T_BigInteger g = y;
    while (!IsZero(x)) {
        g = x;
        x = y % x;
        y = g;
    }
    return g;
}

void T_BigInteger::genRandomBits(int bits, RandomSource& rand) {
    int dwords = bits >> 5;
    const int remBits = bits & 0x1F;
    if (remBits != 0) ++dwords;
    if (dwords > kMax) throw ArithmeticException("Number of required bits > maxLength.");
    // No bits asked for: zero, rather than a top bit below the first word.
    if (bits <= 0) {
        *this = T_BigInteger();
        return;
    }
    for (int i = 0; i < dwords; ++i) data[i] = static_cast<uint32_t>(rand());
    for (int i = dwords; i < kMax; ++i) data[i] = 0;
    if (remBits != 0) {
        data[dwords - 1] |= 1u << (remBits - 1);
        data[dwords - 1] &= 0xFFFFFFFFu >> (32 - remBits);
    } else {
        data[dwords - 1] |= kSign;
    }
    dataLength = dwords;
}

T_BigInteger T_BigInteger::modInverse(const T_BigInteger& modulus) const {
    T_BigInteger p[2] = {0, 1};
    T_BigInteger q[2];
    T_BigInteger r[2] = {0, 0};
    int step = 0;
    T_BigInteger a = modulus;
    T_BigInteger b = *this;
    while (!IsZero(b)) {
        if (step > 1) {
            const T_BigInteger pval = (p[0] - (p[1] * q[0])) % modulus;
            p[0] = p[1];
            p[1] = pval;
        }
        const T_BigInteger quotient = a / b;
        const T_BigInteger remainder = a % b;
        q[0] = q[1];
        r[0] = r[1];
        q[1] = quotient;
        r[1] = remainder;
        a = b;
        b = remainder;
        ++step;
    }
    if (!IsOne(r[0])) throw ArithmeticException("No inverse!");
    T_BigInteger result = (p[0] - (p[1] * q[0])) % modulus;
    if (result.IsNegative()) result += modulus;  // the least positive residue
    return result;
}

std::vector<uint8_t> T_BigInteger::getBytes() const {
    T_BigInteger v(*this);
    const int numBits = v.bitCount();
    const int numBytes = (numBits + 7) / 8;
    std::vector<uint8_t> result(static_cast<std::size_t>(numBytes));
    for (int b = 0; b < numBytes; ++b) {
        result[static_cast<std::size_t>(numBytes - 1 - b)] =
            static_cast<uint8_t>(v.data[b / 4] >> (8 * (b % 4)));
    }
    return result;
}

T_BigInteger T_BigInteger::sqrt() const {
    T_BigInteger self(*this);
    auto numBits = static_cast<unsigned>(self.bitCount());
    numBits = (numBits & 1) != 0 ? (numBits >> 1) + 1 : numBits >> 1;
    unsigned wordPos = numBits >> 5;
    const unsigned bitPos = numBits & 0x1F;
    uint32_t mask;
    if (bitPos == 0) {
        mask = kSign;
    } else {
        mask = 1u << bitPos;
        ++wordPos;
    }
    T_BigInteger result;
    result.dataLength = std::max(1, static_cast<int>(wordPos));
    for (int i = static_cast<int>(wordPos) - 1; i >= 0; --i) {
        while (mask != 0) {
            result.data[i] ^= mask;  // guess the bit, and undo it when the square passes this
            if ((result * result) > *this) result.data[i] ^= mask;
            mask >>= 1;
        }
        mask = kSign;
    }
    result.Normalise();
    return result;
}

// --- 4. Primality tests and Lucas sequences --------------------------------------------------------

bool T_BigInteger::FermatLittleTest(int confidence, RandomSource& rand) const {
    const T_BigInteger thisVal = Magnitude(*this);
    const Small verdict = SmallVerdict(thisVal);
    if (verdict != Small::kUndecided) return verdict == Small::kPrime;
    T_BigInteger bitsOf(thisVal);
    const int bits = bitsOf.bitCount();
    const T_BigInteger pSub1 = thisVal - 1;
    for (int round = 0; round < confidence; ++round) {
        const T_BigInteger a = RandomBase(bits, rand);
        const T_BigInteger gcdTest = a.gcd(thisVal);
        if (gcdTest.dataLength == 1 && gcdTest.data[0] != 1) return false;
        if (!IsOne(a.modPow(pSub1, thisVal))) return false;
    }
    return true;
}

bool T_BigInteger::RabinMillerTest(int confidence, RandomSource& rand) const {
    const T_BigInteger thisVal = Magnitude(*this);
    const Small verdict = SmallVerdict(thisVal);
    if (verdict != Small::kUndecided) return verdict == Small::kPrime;
    T_BigInteger bitsOf(thisVal);
    const int bits = bitsOf.bitCount();
    for (int round = 0; round < confidence; ++round) {
        const T_BigInteger a = RandomBase(bits, rand);
        const T_BigInteger gcdTest = a.gcd(thisVal);
        if (gcdTest.dataLength == 1 && gcdTest.data[0] != 1) return false;
        if (!StrongBaseTest(thisVal, a)) return false;
    }
    return true;
}

bool T_BigInteger::SolovayStrassenTest(int confidence, RandomSource& rand) const {
    const T_BigInteger thisVal = Magnitude(*this);
    const Small verdict = SmallVerdict(thisVal);
    if (verdict != Small::kUndecided) return verdict == Small::kPrime;
    T_BigInteger bitsOf(thisVal);
    const int bits = bitsOf.bitCount();
    const T_BigInteger pSub1 = thisVal - 1;
    const T_BigInteger pSub1Shift = pSub1 >> 1;
    for (int round = 0; round < confidence; ++round) {
        const T_BigInteger a = RandomBase(bits, rand);
        const T_BigInteger gcdTest = a.gcd(thisVal);
        if (gcdTest.dataLength == 1 && gcdTest.data[0] != 1) return false;
        T_BigInteger expResult = a.modPow(pSub1Shift, thisVal);
        if (expResult == pSub1) expResult = -1;
        if (expResult != T_BigInteger(Jacobi(a, thisVal))) return false;
    }
    return true;
}

bool T_BigInteger::LucasStrongTest() const {
    const T_BigInteger thisVal = Magnitude(*this);
    const Small verdict = SmallVerdict(thisVal);
    if (verdict != Small::kUndecided) return verdict == Small::kPrime;
    return LucasStrongTestHelper(thisVal);
}

bool T_BigInteger::isProbablePrime(int confidence, RandomSource& rand) const {
    const T_BigInteger thisVal = Magnitude(*this);
    if (DividesBySmallPrime(thisVal)) return false;
    return thisVal.RabinMillerTest(confidence, rand);
}

bool T_BigInteger::isProbablePrime() const {
    const T_BigInteger thisVal = Magnitude(*this);
    const Small verdict = SmallVerdict(thisVal);
    if (verdict != Small::kUndecided) return verdict == Small::kPrime;
    if (DividesBySmallPrime(thisVal)) return false;
    return StrongBaseTest(thisVal, T_BigInteger(2)) && LucasStrongTestHelper(thisVal);
}

int T_BigInteger::Jacobi(const T_BigInteger& aIn, const T_BigInteger& b) {
    if ((b.data[0] & 1) == 0) throw ArgumentException("Jacobi defined only for odd integers.");
    T_BigInteger a = aIn;
    if (a >= b) a = a % b;
    if (IsZero(a)) return 0;
    if (IsOne(a)) return 1;
    if (a.IsNegative()) {
        if (((b - 1).data[0] & 0x2) == 0) return Jacobi(-a, b);
        return -Jacobi(-a, b);
    }
    const int e = TrailingZeros(a);
    const T_BigInteger a1 = a >> e;
    int s = 1;
    if ((e & 1) != 0 && ((b.data[0] & 0x7) == 3 || (b.data[0] & 0x7) == 5)) s = -1;
    if ((b.data[0] & 0x3) == 3 && (a1.data[0] & 0x3) == 3) s = -s;
    if (IsOne(a1)) return s;
    return s * Jacobi(b % a1, a1);
}

std::array<T_BigInteger, 3> T_BigInteger::LucasSequence(const T_BigInteger& P, const T_BigInteger& Q,
                                                        const T_BigInteger& k, const T_BigInteger& n) {
    if (IsZero(k)) return {T_BigInteger(0), T_BigInteger(2) % n, T_BigInteger(1) % n};
    // k = t * 2^s with t odd; the doublings for 2^s follow the odd part.
    const int s = TrailingZeros(k);
    const T_BigInteger t = k >> s;
    return LucasSequenceHelper(P, Q, t, n, BarrettConstant(n), s);
}

namespace {

std::array<T_BigInteger, 3> LucasSequenceHelper(const T_BigInteger& P, const T_BigInteger& Q,
                                                const T_BigInteger& k, const T_BigInteger& n,
                                                const T_BigInteger& constant, int s) {
    if ((k.data[0] & 1) == 0) throw ArgumentException("Argument k must be odd.");
    T_BigInteger kBits(k);
    const int numbits = kBits.bitCount();
    uint32_t mask = (numbits & 0x1F) == 0 ? kSign : 1u << ((numbits & 0x1F) - 1);

    T_BigInteger v = T_BigInteger(2) % n;
    T_BigInteger Q_k = T_BigInteger(1) % n;
    T_BigInteger v1 = P % n;
    T_BigInteger u1 = Q_k;
    bool flag = true;
    for (int i = k.dataLength - 1; i >= 0; --i) {
        while (mask != 0) {
            if (i == 0 && mask == 1) break;  // the last bit is handled below
            if ((k.data[i] & mask) != 0) {
                // index doubling with addition
                u1 = (u1 * v1) % n;
                v = ((v * v1) - (P * Q_k)) % n;
                v1 = Reduce(v1 * v1, n, constant);
                v1 = (v1 - ((Q_k * Q) << 1)) % n;
                if (flag)
                    flag = false;
                else
                    Q_k = Reduce(Q_k * Q_k, n, constant);
                Q_k = (Q_k * Q) % n;
            } else {
                // index doubling
                u1 = ((u1 * v) - Q_k) % n;
                v1 = ((v * v1) - (P * Q_k)) % n;
                v = Reduce(v * v, n, constant);
                v = (v - (Q_k << 1)) % n;
                if (flag) {
                    Q_k = Q % n;
                    flag = false;
                } else {
                    Q_k = Reduce(Q_k * Q_k, n, constant);
                }
            }
            mask >>= 1;
        }
        mask = kSign;
    }
    // The last bit is always set: step u1 and v to the odd index.
    u1 = ((u1 * v) - Q_k) % n;
    v = ((v * v1) - (P * Q_k)) % n;
    if (flag)
        flag = false;
    else
        Q_k = Reduce(Q_k * Q_k, n, constant);
    Q_k = (Q_k * Q) % n;
    for (int i = 0; i < s; ++i) {
        u1 = (u1 * v) % n;
        v = ((v * v) - (Q_k << 1)) % n;
        if (flag) {
            Q_k = Q % n;
            flag = false;
        } else {
            Q_k = Reduce(Q_k * Q_k, n, constant);
        }
    }
    return {u1, v, Q_k};
}

bool LucasStrongTestHelper(const T_BigInteger& thisVal) {
    // Selfridge's choice of D: the first of 5, -7, 9, -11, ... with Jacobi(D, n) = -1.
    long long D = 5;
    long long sign = -1;
    int dCount = 0;
    while (true) {
        const int jresult = T_BigInteger::Jacobi(T_BigInteger(D), thisVal);
        if (jresult == -1) break;
        if (jresult == 0 && T_BigInteger(D < 0 ? -D : D) < thisVal) return false;  // a divisor found
        if (dCount == 20) {
            // A square never yields -1: test for it once the search runs long.
            const T_BigInteger root = thisVal.sqrt();
            if (root * root == thisVal) return false;
        }
        D = ((D < 0 ? -D : D) + 2) * sign;
        sign = -sign;
        ++dCount;
    }
    const long long Q = (1 - D) >> 2;
    const T_BigInteger pAdd1 = thisVal + 1;
    const int s = TrailingZeros(pAdd1);
    const T_BigInteger t = pAdd1 >> s;
    const T_BigInteger constant = BarrettConstant(thisVal);
    std::array<T_BigInteger, 3> lucas =
        LucasSequenceHelper(T_BigInteger(1), T_BigInteger(Q), t, thisVal, constant, 0);
    bool isPrime = IsZero(lucas[0]) || IsZero(lucas[1]);
    for (int i = 1; i < s; ++i) {
        if (!isPrime) {
            lucas[1] = Reduce(lucas[1] * lucas[1], thisVal, constant);
            lucas[1] = (lucas[1] - (lucas[2] << 1)) % thisVal;
            if (IsZero(lucas[1])) isPrime = true;
        }
        lucas[2] = Reduce(lucas[2] * lucas[2], thisVal, constant);  // Q^k
    }
    if (isPrime) {
        // For a prime n with gcd(n, Q) = 1, Q^((n+1)/2) is congruent to Q * Jacobi(Q, n).
        const T_BigInteger g = thisVal.gcd(T_BigInteger(Q));
        if (IsOne(g)) {
            if (lucas[2].IsNegative()) lucas[2] += thisVal;
            T_BigInteger temp =
                (T_BigInteger(Q) * T_BigInteger(T_BigInteger::Jacobi(T_BigInteger(Q), thisVal))) % thisVal;
            if (temp.IsNegative()) temp += thisVal;
            if (lucas[2] != temp) isPrime = false;
        }
    }
    return isPrime;
}

}  // namespace

// --- 5. Generators ---------------------------------------------------------------------------------

T_BigInteger T_BigInteger::genPseudoPrime(int bits, int confidence, RandomSource& rand) {
    T_BigInteger result;
    do {
        result.genRandomBits(bits, rand);
        result.data[0] |= 1;  // odd
    } while (!result.isProbablePrime(confidence, rand));
    return result;
}

T_BigInteger T_BigInteger::genCoPrime(int bits, RandomSource& rand) const {
    T_BigInteger result;
    do {
        result.genRandomBits(bits, rand);
    } while (!IsOne(result.gcd(*this)));
    return result;
}

// --- 6. Self-tests ---------------------------------------------------------------------------------

namespace {

// A random positive value of 1 to maxBytes bytes with a non-zero leading byte.
T_BigInteger RandomMessage(int maxBytes, T_BigInteger::RandomSource& rand) {
    const int length = 1 + RandomBelow(rand, maxBytes);
    std::vector<uint8_t> bytes(static_cast<std::size_t>(length));
    for (auto& b : bytes) b = static_cast<uint8_t>(rand());
    while (bytes[0] == 0) bytes[0] = static_cast<uint8_t>(rand());
    return T_BigInteger(bytes);
}

}  // namespace

bool T_BigInteger::MulDivTest(int rounds, RandomSource& rand, std::ostream& out) {
    for (int count = 0; count < rounds; ++count) {
        const T_BigInteger bn1 = RandomMessage(64, rand);
        const T_BigInteger bn2 = RandomMessage(64, rand);
        const T_BigInteger bn3 = bn1 / bn2;
        const T_BigInteger bn4 = bn1 % bn2;
        const T_BigInteger bn5 = (bn3 * bn2) + bn4;
        if (bn5 != bn1) {
            out << "Error at " << count << "\n"
                << bn1.ToString() << "\n\n"
                << bn2.ToString() << "\n\n"
                << bn3.ToString() << "\n\n"
                << bn4.ToString() << "\n\n"
                << bn5.ToString() << "\n";
            return false;
        }
    }
    out << "MulDivTest: " << rounds << " rounds <PASSED>.\n";
    return true;
}

bool T_BigInteger::RSATest(int rounds, const T_BigInteger& modulus, const T_BigInteger& e,
                           const T_BigInteger& d, RandomSource& rand, std::ostream& out) {
    T_BigInteger bits(modulus);
    const int maxBytes = std::max(1, (bits.bitCount() - 1) / 8);
    for (int count = 0; count < rounds; ++count) {
        const T_BigInteger data = RandomMessage(maxBytes, rand);
        const T_BigInteger encrypted = data.modPow(e, modulus);
        const T_BigInteger decrypted = encrypted.modPow(d, modulus);
        if (decrypted != data) {
            out << "\nError at round " << count << "\n" << data.ToString() << "\n";
            return false;
        }
        out << "Round = " << count << " <PASSED>.\n";
    }
    return true;
}

bool T_BigInteger::RSATest2(int rounds, int bits, RandomSource& rand, std::ostream& out) {
    const T_BigInteger p = genPseudoPrime(bits, 5, rand);
    T_BigInteger q = genPseudoPrime(bits, 5, rand);
    while (q == p) q = genPseudoPrime(bits, 5, rand);
    const T_BigInteger n = p * q;
    const T_BigInteger phi = (p - 1) * (q - 1);
    for (int count = 0; count < rounds; ++count) {
        // A fresh key pair each round.
        const T_BigInteger e = phi.genCoPrime(bits, rand);
        const T_BigInteger d = e.modInverse(phi);
        if (!RSATest(1, n, e, d, rand, out)) {
            out << "Error at round " << count << " (e = " << e.ToString(16) << ")\n";
            return false;
        }
    }
    return true;
}

bool T_BigInteger::SqrtTest(int rounds, RandomSource& rand, std::ostream& out) {
    for (int count = 0; count < rounds; ++count) {
        const int bits = 1 + RandomBelow(rand, 1023);
        T_BigInteger a;
        a.genRandomBits(bits, rand);
        const T_BigInteger b = a.sqrt();
        const T_BigInteger c = (b + 1) * (b + 1);
        // b is the largest integer with b * b <= a
        if (c <= a || b * b > a) {
            out << "\nError at round " << count << "\n" << a.ToString() << "\n";
            return false;
        }
    }
    out << "SqrtTest: " << rounds << " rounds <PASSED>.\n";
    return true;
}

void T_BigInteger::Main(RandomSource& rand, std::ostream& out) {
    static constexpr uint8_t kPseudoPrime1[65] = {
        0x00, 0x85, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
        0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0x20,
        0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31,
        0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x45, 0x59};
    out << "List of primes < 2000\n---------------------\n";
    int limit = 100;
    int count = 0;
    for (int i = 0; i < 2000; ++i) {
        if (i >= limit) {
            out << "\n";
            limit += 100;
        }
        if (T_BigInteger(-i).isProbablePrime()) {
            out << i << ", ";
            ++count;
        }
    }
    out << "\nCount = " << count << "\n";
    const T_BigInteger bi1{std::span<const uint8_t>(kPseudoPrime1)};
    const auto yesNo = [](bool b) { return b ? "True" : "False"; };
    out << "\n\nPrimality testing for\n" << bi1.ToString() << "\n\n";
    out << "SolovayStrassenTest(5) = " << yesNo(bi1.SolovayStrassenTest(5, rand)) << "\n";
    out << "RabinMillerTest(5) = " << yesNo(bi1.RabinMillerTest(5, rand)) << "\n";
    out << "FermatLittleTest(5) = " << yesNo(bi1.FermatLittleTest(5, rand)) << "\n";
    out << "isProbablePrime() = " << yesNo(bi1.isProbablePrime()) << "\n";
    out << "\nGenerating 512-bits random pseudoprime. . .";
    const T_BigInteger prime = genPseudoPrime(512, 5, rand);
    out << "\n" << prime.ToString() << "\n";
}
