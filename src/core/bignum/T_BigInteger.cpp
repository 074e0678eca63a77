#include "core/bignum/T_BigInteger.h"

// Sections
//   1. Word helpers
//   2. Construction and stored form
//   3. Sum, difference, product
//   4. Quotient and remainder
//   5. Negation, increment, decrement, shifts, bit-wise operators
//   6. Comparison and small queries
//   7. Text output and input

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>

#include "core/bignum/BigIntegerLimbs.h"
#include "core/bignum/BigIntegerWords.h"

using bignum_words::kMax;
using bignum_words::kSign;
using bignum_words::NormalisedLength;
using Words = T_BigInteger::Words;

// --- 2. Construction and stored form -------------------------------------------------------------

T_BigInteger::T_BigInteger() noexcept : dataLength(1) {
    bignum_words::FillFrom(data.data(), 0, 0u);
}

void T_BigInteger::SetZero() noexcept {
    bignum_words::FillFrom(data.data(), 0, 0u);
    dataLength = 1;
}

T_BigInteger::T_BigInteger(long long value) : dataLength(1) {
    const auto u = static_cast<uint64_t>(value);
    data[0] = static_cast<uint32_t>(u);
    data[1] = static_cast<uint32_t>(u >> 32);
    if (value < 0) {
        // The arithmetic shift never reaches 0, so the sign fills every word.
        bignum_words::FillFrom(data.data(), 2, 0xFFFFFFFFu);
        dataLength = kMax;
    } else {
        bignum_words::FillFrom(data.data(), 2, 0u);
        dataLength = data[1] != 0 ? 2 : 1;
    }
}

T_BigInteger::T_BigInteger(int value) : T_BigInteger(static_cast<long long>(value)) {}
T_BigInteger::T_BigInteger(long value) : T_BigInteger(static_cast<long long>(value)) {}

T_BigInteger::T_BigInteger(unsigned long long value) : dataLength(1) {
    data[0] = static_cast<uint32_t>(value);
    data[1] = static_cast<uint32_t>(value >> 32);
    bignum_words::FillFrom(data.data(), 2, 0u);
    dataLength = data[1] != 0 ? 2 : 1;
}

T_BigInteger::T_BigInteger(unsigned int value) : T_BigInteger(static_cast<unsigned long long>(value)) {}
T_BigInteger::T_BigInteger(unsigned long value) : T_BigInteger(static_cast<unsigned long long>(value)) {}

T_BigInteger::T_BigInteger(const T_BigInteger& bi) noexcept : dataLength(bi.dataLength) {
    bignum_words::CopyValue(data.data(), bi.data.data(), bi.dataLength);
}

T_BigInteger& T_BigInteger::operator=(const T_BigInteger& bi) noexcept {
    if (this != &bi) {
        dataLength = bi.dataLength;
        bignum_words::CopyValue(data.data(), bi.data.data(), bi.dataLength);
    }
    return *this;
}

T_BigInteger::T_BigInteger(std::span<const uint8_t> inData)
    : T_BigInteger(inData, inData.size() > 280 ? 281 : static_cast<int>(inData.size())) {}

T_BigInteger::T_BigInteger(std::span<const uint8_t> inData, int inLen) : data{}, dataLength(1) {
    if (inLen < 0 || inLen > 4 * kMax || static_cast<std::size_t>(inLen) > inData.size())
        throw ArithmeticException("Byte overflow in constructor.");
    // Groups of four bytes counted from the end; the leading 1 to 3 bytes form the top word.
    int j = 0;
    int i = inLen - 1;
    for (; i >= 3; i -= 4, ++j) {
        data[j] = (uint32_t{inData[i - 3]} << 24) | (uint32_t{inData[i - 2]} << 16) |
                  (uint32_t{inData[i - 1]} << 8) | inData[i];
    }
    uint32_t top = 0;
    for (int k = 0; k <= i; ++k) top = (top << 8) | inData[k];
    if (i >= 0) data[j++] = top;
    dataLength = NormalisedLength(data.data(), std::max(j, 1));
}

T_BigInteger::T_BigInteger(std::span<const uint32_t> inData) : data{}, dataLength(1) {
    if (inData.size() > static_cast<std::size_t>(kMax))
        throw ArithmeticException("Byte overflow in constructor.");
    const int n = static_cast<int>(inData.size());
    for (int i = n - 1, j = 0; i >= 0; --i, ++j) data[j] = inData[i];
    // An empty array is zero, which still has one word in use.
    dataLength = NormalisedLength(data.data(), std::max(n, 1));
}

T_BigInteger T_BigInteger::FromStored(const Words& words, int storedLength) noexcept {
    T_BigInteger result(Uninitialised::tag);
    result.data = words;
    // A damaged store must not make the length index outside the words.
    result.dataLength = std::clamp(storedLength, 1, kMax);
    return result;
}

// --- 3. Sum, difference, product -----------------------------------------------------------------

// The sum and difference run on pairs of words as 64-bit limbs, with a last single word when the length
// is odd. The result's sign is taken from the word as computed (or from the fill above it), never read
// back from the fill: a narrow load from the library's wide fill stores stalls for many cycles.
T_BigInteger operator+(const T_BigInteger& bi1, const T_BigInteger& bi2) {
    T_BigInteger result(T_BigInteger::Uninitialised::tag);
    int len = std::max(bi1.dataLength, bi2.dataLength);
    const uint32_t* a = bi1.data.data();
    const uint32_t* b = bi2.data.data();
    uint32_t* r = result.data.data();
    const int i = len & ~1;
    uint64_t carry = bignum_words::AddLimbs(r, a, b, len / 2);
    if (i < len) {
        const uint64_t sum = uint64_t{a[i]} + b[i] + carry;
        r[i] = static_cast<uint32_t>(sum);
        carry = sum >> 32;
    }
    // A carry out of the last word is the two's-complement wrap.
    if (carry != 0 && len < kMax) r[len++] = static_cast<uint32_t>(carry);
    const uint32_t top = len == kMax ? r[kMax - 1] : 0u;
    bignum_words::FillFrom(r, len, 0u);
    result.dataLength = NormalisedLength(r, len);
    const uint32_t s1 = a[kMax - 1] & kSign;
    if (s1 == (b[kMax - 1] & kSign) && (top & kSign) != s1) throw ArithmeticException();
    return result;
}

T_BigInteger operator-(const T_BigInteger& bi1, const T_BigInteger& bi2) {
    T_BigInteger result(T_BigInteger::Uninitialised::tag);
    int len = std::max(bi1.dataLength, bi2.dataLength);
    const uint32_t* a = bi1.data.data();
    const uint32_t* b = bi2.data.data();
    uint32_t* r = result.data.data();
    const int i = len & ~1;
    uint64_t borrow = bignum_words::SubLimbs(r, a, b, len / 2);
    if (i < len) {
        const uint64_t diff = uint64_t{a[i]} - b[i] - borrow;
        r[i] = static_cast<uint32_t>(diff);
        borrow = diff >> 63;
    }
    uint32_t top;
    if (borrow != 0) {
        top = len == kMax ? r[kMax - 1] : 0xFFFFFFFFu;
        bignum_words::FillFrom(r, len, 0xFFFFFFFFu);
        // Words of all ones above: the top word is not zero, so nothing normalises away.
        result.dataLength = len < kMax ? kMax : NormalisedLength(r, kMax);
    } else {
        top = len == kMax ? r[kMax - 1] : 0u;
        bignum_words::FillFrom(r, len, 0u);
        result.dataLength = NormalisedLength(r, len);
    }
    const uint32_t s1 = a[kMax - 1] & kSign;
    if (s1 != (b[kMax - 1] & kSign) && (top & kSign) != s1) throw ArithmeticException();
    return result;
}

T_BigInteger operator*(const T_BigInteger& bi1, const T_BigInteger& bi2) {
    // Magnitudes; the most negative value cannot be negated and is used as it stands.
    Words mag1;
    Words mag2;
    const uint32_t* a = bi1.data.data();
    const uint32_t* b = bi2.data.data();
    int la = bi1.dataLength;
    int lb = bi2.dataLength;
    const bool neg1 = bi1.IsNegative();
    const bool neg2 = bi2.IsNegative();
    if (neg1 && bignum_words::NegateInto(mag1.data(), a, &la)) a = mag1.data();
    if (neg2 && bignum_words::NegateInto(mag2.data(), b, &lb)) b = mag2.data();

    int top = la - 1;
    while (top >= 0 && a[top] == 0) --top;
    // One named result on every path, so that it is built in place of the caller's value.
    T_BigInteger result(T_BigInteger::Uninitialised::tag);
    if (top < 0) {  // zero rows write nothing
        result.SetZero();
        return result;
    }
    // Every non-zero row writes up to word top + lb - 1 and its carry into word top + lb.
    if (top + lb - 1 >= kMax) throw ArithmeticException("Multiplication overflow.");
    uint32_t* r = result.data.data();
    int plen = top + 1 + lb;
    if (plen <= kMax) {
        bignum_words::MulMagnitudes(r, kMax, a, top + 1, b, lb);
    } else {
        // The top row's carry lands in word 70: it must be zero.
        uint32_t product[kMax + 1];
        bignum_words::MulMagnitudes(product, kMax + 1, a, top + 1, b, lb);
        if (product[kMax] != 0) throw ArithmeticException("Multiplication overflow.");
        std::copy(product, product + kMax, r);
        plen = kMax;
    }
    const uint32_t topWord = plen == kMax ? r[kMax - 1] : 0u;  // before the fill, as in the sum
    bignum_words::FillFrom(r, plen, 0u);
    result.dataLength = NormalisedLength(r, plen);

    if ((topWord & kSign) != 0) {
        if (neg1 != neg2 && topWord == kSign) {
            bool isMaxNeg = true;
            for (int i = 0; i < result.dataLength - 1 && isMaxNeg; ++i) isMaxNeg = r[i] == 0;
            if (isMaxNeg) return result;  // exactly -2^2239
        }
        throw ArithmeticException("Multiplication overflow.");
    }
    if (neg1 != neg2) bignum_words::NegateInPlace(r, &result.dataLength);
    return result;
}

// --- 4. Quotient and remainder -------------------------------------------------------------------

namespace {

// Makes a non-negative magnitude of the operand; the most negative value has none.
const uint32_t* MagnitudeOrThrow(const T_BigInteger& bi, Words& scratch, int* len) {
    *len = bi.dataLength;
    if (!bi.IsNegative()) return bi.data.data();
    if (!bignum_words::NegateInto(scratch.data(), bi.data.data(), len))
        throw ArithmeticException("Overflow in negation.\n");
    return scratch.data();
}

// The magnitudes of a division's operands, normalised; a negative operand is negated into scratch.
struct DivisionOperands {
    Words s1;
    Words s2;
    int la = 0;
    int lb = 0;
    const uint32_t* a;
    const uint32_t* b;

    DivisionOperands(const T_BigInteger& bi1, const T_BigInteger& bi2)
        : a(MagnitudeOrThrow(bi1, s1, &la)), b(MagnitudeOrThrow(bi2, s2, &lb)) {
        la = NormalisedLength(a, la);
        lb = NormalisedLength(b, lb);
    }
    DivisionOperands(const DivisionOperands&) = delete;
    DivisionOperands& operator=(const DivisionOperands&) = delete;

    // No quotient for a zero divisor or a smaller dividend.
    bool HasNoQuotient() const {
        return (lb == 1 && b[0] == 0) || bignum_words::CompareMagnitudes(a, la, b, lb) < 0;
    }
};

}  // namespace

T_BigInteger operator/(const T_BigInteger& bi1, const T_BigInteger& bi2) {
    const DivisionOperands op(bi1, bi2);
    T_BigInteger quotient(T_BigInteger::Uninitialised::tag);
    if (op.HasNoQuotient()) {
        quotient.SetZero();
        return quotient;
    }
    int remLen = 0;
    quotient.dataLength =
        bignum_words::DivMagnitudes(quotient.data.data(), nullptr, &remLen, op.a, op.la, op.b, op.lb);
    if (bi1.IsNegative() != bi2.IsNegative())
        bignum_words::NegateInPlace(quotient.data.data(), &quotient.dataLength);
    return quotient;
}

T_BigInteger operator%(const T_BigInteger& bi1, const T_BigInteger& bi2) {
    const DivisionOperands op(bi1, bi2);
    T_BigInteger remainder(T_BigInteger::Uninitialised::tag);
    if (op.HasNoQuotient()) {
        remainder = bi1;
        return remainder;
    }
    bignum_words::DivMagnitudes(nullptr, remainder.data.data(), &remainder.dataLength, op.a, op.la, op.b,
                                op.lb);
    if (bi1.IsNegative()) bignum_words::NegateInPlace(remainder.data.data(), &remainder.dataLength);
    return remainder;
}

// --- 5. Negation, increment, decrement, shifts, bit-wise operators --------------------------------

T_BigInteger operator-(const T_BigInteger& bi1) {
    T_BigInteger result(T_BigInteger::Uninitialised::tag);
    if (bi1.dataLength == 1 && bi1.data[0] == 0) {
        result.SetZero();
        return result;
    }
    int len = bi1.dataLength;
    if (!bignum_words::NegateInto(result.data.data(), bi1.data.data(), &len)) {
        // A zero carrying extra zero words negates to zero as well; only -2^2239 overflows.
        if (bignum_words::IsAllZero(result.data.data())) {
            result.SetZero();
            return result;
        }
        throw ArithmeticException("Overflow in negation.\n");
    }
    result.dataLength = len;
    return result;
}

T_BigInteger T_BigInteger::Increment() const {
    T_BigInteger result(*this);
    int index = 0;
    while (index < kMax) {
        const uint32_t w = ++result.data[index++];
        if (w != 0) break;
    }
    if (index > result.dataLength)
        result.dataLength = index;
    else
        result.Normalise();
    if (!IsNegative() && result.IsNegative()) throw ArithmeticException("Overflow in ++.");
    return result;
}

T_BigInteger T_BigInteger::Decrement() const {
    T_BigInteger result(*this);
    int index = 0;
    while (index < kMax) {
        const uint32_t w = result.data[index]--;
        ++index;
        if (w != 0) break;
    }
    if (index > result.dataLength) result.dataLength = index;
    result.Normalise();
    if (IsNegative() && !result.IsNegative()) throw ArithmeticException("Underflow in --.");
    return result;
}

T_BigInteger operator<<(const T_BigInteger& bi1, int shiftVal) noexcept {
    T_BigInteger result(bi1);
    result.dataLength = bignum_words::ShiftLeftInPlace(result.data.data(), shiftVal);
    return result;
}

T_BigInteger operator>>(const T_BigInteger& bi1, int shiftVal) noexcept {
    T_BigInteger result(bi1);
    uint32_t* r = result.data.data();
    const int len = bignum_words::ShiftRightInPlace(r, shiftVal);
    result.dataLength = len;
    if (bi1.IsNegative()) {
        // Sign fill: whole words above, then the top word's bits down to its highest set bit.
        bignum_words::FillFrom(r, len, 0xFFFFFFFFu);
        uint32_t& topWord = r[len - 1];
        uint32_t mask = kSign;
        for (int i = 0; i < 32 && (topWord & mask) == 0; ++i, mask >>= 1) topWord |= mask;
        result.dataLength = kMax;
    }
    return result;
}

T_BigInteger operator~(const T_BigInteger& bi1) noexcept {
    T_BigInteger result(T_BigInteger::Uninitialised::tag);
    for (int i = 0; i < kMax; ++i) result.data[i] = ~bi1.data[i];
    result.dataLength = NormalisedLength(result.data.data(), kMax);
    return result;
}

namespace {

template <typename Op>
T_BigInteger WordWise(const T_BigInteger& bi1, const T_BigInteger& bi2, Op op) noexcept {
    T_BigInteger result;
    const int len = std::max(bi1.dataLength, bi2.dataLength);
    for (int i = 0; i < len; ++i) result.data[i] = op(bi1.data[i], bi2.data[i]);
    result.dataLength = NormalisedLength(result.data.data(), len);
    return result;
}

}  // namespace

T_BigInteger operator&(const T_BigInteger& bi1, const T_BigInteger& bi2) noexcept {
    return WordWise(bi1, bi2, [](uint32_t x, uint32_t y) { return x & y; });
}
T_BigInteger operator|(const T_BigInteger& bi1, const T_BigInteger& bi2) noexcept {
    return WordWise(bi1, bi2, [](uint32_t x, uint32_t y) { return x | y; });
}
T_BigInteger operator^(const T_BigInteger& bi1, const T_BigInteger& bi2) noexcept {
    return WordWise(bi1, bi2, [](uint32_t x, uint32_t y) { return x ^ y; });
}

// --- 6. Comparison and small queries -------------------------------------------------------------

bool T_BigInteger::Equals(const T_BigInteger& o) const noexcept {
    if (dataLength != o.dataLength) return false;
    return std::memcmp(data.data(), o.data.data(), sizeof(uint32_t) * static_cast<std::size_t>(dataLength)) ==
           0;
}

namespace {

// -1, 0 or 1 as the signed order of the two values.
int Order(const T_BigInteger& bi1, const T_BigInteger& bi2) noexcept {
    const bool n1 = bi1.IsNegative();
    const bool n2 = bi2.IsNegative();
    if (n1 != n2) return n1 ? -1 : 1;
    int pos = std::max(bi1.dataLength, bi2.dataLength) - 1;
    while (pos >= 0 && bi1.data[pos] == bi2.data[pos]) --pos;
    if (pos < 0) return 0;
    return bi1.data[pos] > bi2.data[pos] ? 1 : -1;
}

}  // namespace

bool operator<(const T_BigInteger& bi1, const T_BigInteger& bi2) noexcept {
    return Order(bi1, bi2) < 0;
}
bool operator>(const T_BigInteger& bi1, const T_BigInteger& bi2) noexcept {
    return Order(bi1, bi2) > 0;
}
// By order alone, so that a value with an extra zero top word is <= and >= its normalised twin.
bool operator<=(const T_BigInteger& bi1, const T_BigInteger& bi2) noexcept {
    return Order(bi1, bi2) <= 0;
}
bool operator>=(const T_BigInteger& bi1, const T_BigInteger& bi2) noexcept {
    return Order(bi1, bi2) >= 0;
}

std::size_t T_BigInteger::GetHashCode() const {
    return std::hash<std::string>{}(ToString());
}

T_BigInteger T_BigInteger::max(const T_BigInteger& bi) const noexcept {
    return *this > bi ? *this : bi;
}
T_BigInteger T_BigInteger::min(const T_BigInteger& bi) const noexcept {
    return *this < bi ? *this : bi;
}
T_BigInteger T_BigInteger::abs() const {
    return IsNegative() ? -*this : *this;
}

int T_BigInteger::bitCount() noexcept {
    Normalise();
    const uint32_t top = data[dataLength - 1];
    return 32 * (dataLength - 1) + (32 - std::countl_zero(top));
}

void T_BigInteger::setBit(unsigned int bitNum) noexcept {
    const unsigned int wordPos = bitNum >> 5;
    assert(wordPos < static_cast<unsigned>(kMax) && "setBit: bit beyond the 2240-bit capacity");
    if (wordPos >= static_cast<unsigned>(kMax)) return;
    data[wordPos] |= 1u << (bitNum & 31);
    if (static_cast<int>(wordPos) >= dataLength) dataLength = static_cast<int>(wordPos) + 1;
}

void T_BigInteger::unsetBit(unsigned int bitNum) noexcept {
    const unsigned int wordPos = bitNum >> 5;
    if (static_cast<int>(wordPos) >= dataLength || wordPos >= static_cast<unsigned>(kMax)) return;
    data[wordPos] &= ~(1u << (bitNum & 31));
    if (dataLength > 1 && data[dataLength - 1] == 0) --dataLength;
}

// --- 7. Text output and input --------------------------------------------------------------------

std::string T_BigInteger::ToString() const {
    return ToString(10);
}

std::string T_BigInteger::ToString(int radix) const {
    char buffer[MaxTextLength];
    const std::size_t n = ToChars(buffer, radix);
    return std::string(buffer, n);
}

std::size_t T_BigInteger::ToChars(char* out, int radix) const {
    if (radix < 2 || radix > 36) throw ArgumentException("Radix must be >= 2 and <= 36");
    Words scratch;
    const uint32_t* mag = data.data();
    int len = dataLength;
    const bool negative = IsNegative();
    // -2^2239 cannot be negated; its raw words read as unsigned are already its magnitude.
    if (negative && bignum_words::NegateInto(scratch.data(), data.data(), &len)) mag = scratch.data();
    len = NormalisedLength(mag, len);
    return bignum_words::MagnitudeToChars(out, mag, len, radix, negative);
}

std::string T_BigInteger::ToHexString() const {
    static constexpr char kHex[] = "0123456789ABCDEF";
    char buffer[8 * kMax];
    std::size_t n = 0;
    const uint32_t top = data[dataLength - 1];
    const int topDigits = top == 0 ? 1 : (32 - std::countl_zero(top) + 3) / 4;
    for (int d = topDigits - 1; d >= 0; --d) buffer[n++] = kHex[(top >> (4 * d)) & 0xF];
    for (int i = dataLength - 2; i >= 0; --i)
        for (int d = 7; d >= 0; --d) buffer[n++] = kHex[(data[i] >> (4 * d)) & 0xF];
    return std::string(buffer, n);
}

namespace {

bool IsTrimmedSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Digit value as the text reader sees it: anything that is not 0-9 or a letter can never be valid.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 9999999;
}

}  // namespace

T_BigInteger::T_BigInteger(std::string_view value, int radix) : data{}, dataLength(1) {
    std::size_t begin = 0;
    std::size_t end = value.size();
    while (begin < end && IsTrimmedSpace(value[begin])) ++begin;
    while (end > begin && IsTrimmedSpace(value[end - 1])) --end;
    const std::string_view text = value.substr(begin, end - begin);
    // An empty text has no digits and no sign to read.
    if (text.empty()) throw ArithmeticException("Invalid string in constructor.");
    const bool negative = text[0] == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);

    // Fast path: valid digits and a digit count that cannot leave the range, so that no step of the
    // digit-by-digit reading below could have failed.
    bool fast = radix >= 2 && radix <= 36 &&
                static_cast<double>(digits.size()) * std::log2(static_cast<double>(radix)) < 2238.0;
    if (fast) {
        for (char c : digits) {
            if (DigitValue(c) >= radix) throw ArithmeticException("Invalid string in constructor.");
        }
        dataLength = bignum_words::ParseMagnitude(data.data(), digits, radix);
        if (negative) {
            if (dataLength == 1 && data[0] == 0)
                throw ArithmeticException("Negative underflow in constructor.");
            bignum_words::NegateInPlace(data.data(), &dataLength);
        }
        return;
    }

    // Digit by digit from the last, with its own overflow checks in the order they would fire.
    T_BigInteger multiplier(1);
    T_BigInteger result;
    const T_BigInteger biRadix(radix);
    for (std::size_t k = digits.size(); k-- > 0;) {
        int posVal = DigitValue(digits[k]);
        if (posVal >= radix) throw ArithmeticException("Invalid string in constructor.");
        if (negative) posVal = -posVal;
        result = result + multiplier * T_BigInteger(posVal);
        if (k > 0) multiplier = multiplier * biRadix;
    }
    if (negative && !result.IsNegative()) throw ArithmeticException("Negative underflow in constructor.");
    if (!negative && result.IsNegative()) throw ArithmeticException("Positive overflow in constructor.");
    *this = result;
}
