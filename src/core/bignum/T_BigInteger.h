#pragma once

// Fixed-capacity signed integer: 70 words of 32 bits in two's complement, least significant word
// first. Every amount of the economy is one of these. Values never allocate: each one owns its whole
// word array, and every operator builds a new value and leaves its operands unchanged.
//
// Sections: construction and stored form; arithmetic operators; comparison; bits and conversions;
// text; number theory (defined apart, see the end of the class).

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/bignum/BigIntegerErrors.h"

class T_BigInteger {
public:
    static constexpr int maxLength = 70;
    using Words = std::array<uint32_t, maxLength>;
    // The random source of the number-theory operations (a std::mt19937, T_BigIntegerRandom.h); injected
    // so that runs repeat. Only the extras use it, so the game's includes stay free of <random>.
    class RandomSource;

    // The value in two's complement. The sign is bit 31 of data[maxLength - 1]. A non-negative value
    // has zeros at and above dataLength; a negative one normally has dataLength == maxLength.
    Words data;
    int dataLength;  // words in use, 1..maxLength

    // --- Construction and stored form ------------------------------------------------------------
    T_BigInteger() noexcept;
    T_BigInteger(int value);  // implicit on purpose: amounts mix freely with machine integers
    T_BigInteger(long value);
    T_BigInteger(long long value);
    T_BigInteger(unsigned int value);
    T_BigInteger(unsigned long value);
    T_BigInteger(unsigned long long value);
    T_BigInteger(const T_BigInteger& bi) noexcept;
    T_BigInteger& operator=(const T_BigInteger& bi) noexcept;
    ~T_BigInteger() = default;

    // Text in base `radix` (surrounding white space and letter case ignored, optional leading "-").
    // Throws ArithmeticException for a bad digit or a value out of range.
    T_BigInteger(std::string_view value, int radix);
    // Big-endian bytes (the last byte is the least significant).
    explicit T_BigInteger(std::span<const uint8_t> inData);
    // The first inLen bytes of inData.
    T_BigInteger(std::span<const uint8_t> inData, int inLen);
    // Words, most significant first.
    explicit T_BigInteger(std::span<const uint32_t> inData);

    // The stored form is exactly the 70 words followed by dataLength; reading restores both as stored.
    const Words& StoredWords() const noexcept { return data; }
    int StoredLength() const noexcept { return dataLength; }
    static T_BigInteger FromStored(const Words& words, int storedLength) noexcept;

    // The word array itself, and its replacement (dataLength is left as it is).
    Words& returnUint() noexcept { return data; }
    const Words& returnUint() const noexcept { return data; }
    void SetData(const Words& _data) noexcept { data = _data; }

    // --- Arithmetic operators (all throw ArithmeticException when the result does not fit) ---------
    friend T_BigInteger operator+(const T_BigInteger& bi1, const T_BigInteger& bi2);
    friend T_BigInteger operator-(const T_BigInteger& bi1, const T_BigInteger& bi2);
    friend T_BigInteger operator*(const T_BigInteger& bi1, const T_BigInteger& bi2);
    // Quotient truncated toward zero; a divisor of zero gives 0.
    friend T_BigInteger operator/(const T_BigInteger& bi1, const T_BigInteger& bi2);
    // Remainder with the sign of bi1; a divisor of zero gives bi1.
    friend T_BigInteger operator%(const T_BigInteger& bi1, const T_BigInteger& bi2);
    friend T_BigInteger operator-(const T_BigInteger& bi1);
    friend T_BigInteger operator~(const T_BigInteger& bi1) noexcept;
    friend T_BigInteger operator<<(const T_BigInteger& bi1, int shiftVal) noexcept;
    friend T_BigInteger operator>>(const T_BigInteger& bi1, int shiftVal) noexcept;
    friend T_BigInteger operator&(const T_BigInteger& bi1, const T_BigInteger& bi2) noexcept;
    friend T_BigInteger operator|(const T_BigInteger& bi1, const T_BigInteger& bi2) noexcept;
    friend T_BigInteger operator^(const T_BigInteger& bi1, const T_BigInteger& bi2) noexcept;

    // Plus one and minus one as new values ("Overflow in ++." / "Underflow in --.").
    T_BigInteger Increment() const;
    T_BigInteger Decrement() const;
    T_BigInteger& operator++() { return *this = Increment(); }
    T_BigInteger operator++(int) {
        T_BigInteger old(*this);
        *this = Increment();
        return old;
    }
    T_BigInteger& operator--() { return *this = Decrement(); }
    T_BigInteger operator--(int) {
        T_BigInteger old(*this);
        *this = Decrement();
        return old;
    }

    T_BigInteger& operator+=(const T_BigInteger& bi) { return *this = *this + bi; }
    T_BigInteger& operator-=(const T_BigInteger& bi) { return *this = *this - bi; }
    T_BigInteger& operator*=(const T_BigInteger& bi) { return *this = *this * bi; }
    T_BigInteger& operator/=(const T_BigInteger& bi) { return *this = *this / bi; }
    T_BigInteger& operator%=(const T_BigInteger& bi) { return *this = *this % bi; }
    T_BigInteger& operator<<=(int shiftVal) noexcept { return *this = *this << shiftVal; }
    T_BigInteger& operator>>=(int shiftVal) noexcept { return *this = *this >> shiftVal; }

    // --- Comparison --------------------------------------------------------------------------------
    // Equal lengths and equal words below them (a value with an extra zero top word is not equal).
    bool Equals(const T_BigInteger& o) const noexcept;
    friend bool operator==(const T_BigInteger& bi1, const T_BigInteger& bi2) noexcept {
        return bi1.Equals(bi2);
    }
    friend bool operator!=(const T_BigInteger& bi1, const T_BigInteger& bi2) noexcept {
        return !bi1.Equals(bi2);
    }
    // Signed order of the values (lengths do not matter).
    friend bool operator<(const T_BigInteger& bi1, const T_BigInteger& bi2) noexcept;
    friend bool operator>(const T_BigInteger& bi1, const T_BigInteger& bi2) noexcept;
    friend bool operator<=(const T_BigInteger& bi1, const T_BigInteger& bi2) noexcept;
    friend bool operator>=(const T_BigInteger& bi1, const T_BigInteger& bi2) noexcept;

    std::size_t GetHashCode() const;  // hash of ToString()
    T_BigInteger max(const T_BigInteger& bi) const noexcept;
    T_BigInteger min(const T_BigInteger& bi) const noexcept;
    T_BigInteger abs() const;

    // --- Bits and conversions ----------------------------------------------------------------------
    bool IsNegative() const noexcept { return (data[maxLength - 1] & 0x80000000u) != 0; }
    int IntValue() const noexcept { return static_cast<int32_t>(data[0]); }
    long long LongValue() const noexcept {
        return static_cast<long long>((static_cast<uint64_t>(data[1]) << 32) | data[0]);
    }
    // Normalises this value, then counts its significant bits (zero has 0).
    int bitCount() noexcept;
    void setBit(unsigned int bitNum) noexcept;
    void unsetBit(unsigned int bitNum) noexcept;

    // --- Text ----------------------------------------------------------------------------------------
    std::string ToString() const;
    // Base 2..36, digits then upper-case letters; ArgumentException otherwise.
    std::string ToString(int radix) const;
    // Top word without leading zeros, then each lower word as 8 upper-case hex digits (raw pattern).
    std::string ToHexString() const;
    // Writes ToString(radix) into out without allocating; returns the length. out must hold
    // MaxTextLength characters. ArgumentException for a bad radix.
    static constexpr std::size_t MaxTextLength = 32 * maxLength + 1;
    std::size_t ToChars(char* out, int radix = 10) const;

    // --- Number theory -------------------------------------------------------------------------------
    // Defined in T_BigIntegerExtras.cpp, a separate library (harnok_bignum_extras) that the game never
    // links: calling any of these from game code is a link error by design.
    static const std::array<int, 303> primesBelow2000;

    T_BigInteger modPow(const T_BigInteger& exp, const T_BigInteger& n) const;
    T_BigInteger BarrettReduction(const T_BigInteger& x, const T_BigInteger& n,
                                  const T_BigInteger& constant) const;
    T_BigInteger gcd(const T_BigInteger& bi) const;
    void genRandomBits(int bits, RandomSource& rand);
    bool FermatLittleTest(int confidence, RandomSource& rand) const;
    bool RabinMillerTest(int confidence, RandomSource& rand) const;
    bool SolovayStrassenTest(int confidence, RandomSource& rand) const;
    bool LucasStrongTest() const;
    bool isProbablePrime(int confidence, RandomSource& rand) const;
    bool isProbablePrime() const;
    T_BigInteger genCoPrime(int bits, RandomSource& rand) const;
    T_BigInteger modInverse(const T_BigInteger& modulus) const;
    std::vector<uint8_t> getBytes() const;
    T_BigInteger sqrt() const;
    static int Jacobi(const T_BigInteger& a, const T_BigInteger& b);
    // {U_k mod n, V_k mod n, Q^k mod n}
    static std::array<T_BigInteger, 3> LucasSequence(const T_BigInteger& P, const T_BigInteger& Q,
                                                     const T_BigInteger& k, const T_BigInteger& n);
    static T_BigInteger genPseudoPrime(int bits, int confidence, RandomSource& rand);

    // Console self-tests; each returns true when every round passed and reports failures on out.
    static bool MulDivTest(int rounds, RandomSource& rand, std::ostream& out);
    // Encrypts and decrypts random messages below modulus with the key pair (e, d).
    static bool RSATest(int rounds, const T_BigInteger& modulus, const T_BigInteger& e, const T_BigInteger& d,
                        RandomSource& rand, std::ostream& out);
    // As RSATest with a key pair generated from two pseudoprimes of `bits` bits each.
    static bool RSATest2(int rounds, int bits, RandomSource& rand, std::ostream& out);
    static bool SqrtTest(int rounds, RandomSource& rand, std::ostream& out);
    static void Main(RandomSource& rand, std::ostream& out);

private:
    // A value whose words the caller writes in full before reading them.
    enum class Uninitialised { tag };
    explicit T_BigInteger(Uninitialised) noexcept : dataLength(1) {}

    void SetZero() noexcept;

    void Normalise() noexcept {
        while (dataLength > 1 && data[dataLength - 1] == 0) --dataLength;
    }
};

template <>
struct std::hash<T_BigInteger> {
    std::size_t operator()(const T_BigInteger& bi) const { return bi.GetHashCode(); }
};
