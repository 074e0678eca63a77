// Edge cases of T_BigInteger: construction, length rules, errors and their messages, text.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "BigIntegerModel.h"
#include "core/bignum/T_BigInteger.h"

using bignum_test::ArithmeticMessage;
using bignum_test::kWords;
using bignum_test::ToMpz;

namespace {

// Holds T_BigInteger to exact words, lengths, texts and error messages at the limits of its
// 70-word two's-complement form. Many checks read dataLength as well as the value, because a
// number can carry zero words above its top digit and then behaves differently in equality and
// products. Expected failures are optional strings: ArithmeticMessage runs an operation and gives
// the exception's text or nothing, which is compared with Message or kNoError. The helpers below
// build the extreme values with the type's own operators, and the range test checks these against
// the GMP model.
const std::optional<std::string> kNoError;
// Message("") stands for an exception with an empty text, which is not the same as kNoError.
std::optional<std::string> Message(const char* text) {
    return std::string(text);
}

// Usable as a positive value up to bit 2238; bit 2239 is the sign bit.
T_BigInteger Pow2(int bits) {
    return T_BigInteger(1) << bits;
}
// 2^2239 is itself out of range, so the sum is built as (2^2238 - 1) + 2^2238. Subtracting first
// keeps every intermediate result within range.
T_BigInteger MaxValue() {
    return (Pow2(kWords * 32 - 2) - 1) + Pow2(kWords * 32 - 2);
}
// Reached from the positive side, because the minimum has no positive counterpart to negate.
T_BigInteger MinValue() {
    return -MaxValue() - 1;
}

// 5 with two extra zero words above it, as setBit and unsetBit leave it.
T_BigInteger FiveWithZeroTopWords() {
    T_BigInteger v(5);
    // Bit 127 lies in word 3, so the length grows to 4. Clearing it lowers the length by one and
    // leaves 3, with words 1 and 2 zero.
    v.setBit(127);
    v.unsetBit(127);
    return v;
}

}  // namespace

TEST(BigIntegerConstruction, MachineIntegersFillWordsAndLengthAsSigned) {
    struct Case {
        long long value;
        uint32_t word0, word1, word2;
        int length;
    };
    // A negative value has sign words up to the top and therefore the full length, however small
    // it is: -1 takes 70 words where 1 takes one.
    const Case cases[] = {
        {0, 0, 0, 0, 1},
        {1, 1, 0, 0, 1},
        {0x1'0000'0000LL, 0, 1, 0, 2},
        {LLONG_MAX, 0xFFFFFFFF, 0x7FFFFFFF, 0, 2},
        {-1, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, kWords},
        {LLONG_MIN, 0, 0x80000000, 0xFFFFFFFF, kWords},
        {-0x1'0000'0000LL, 0, 0xFFFFFFFF, 0xFFFFFFFF, kWords},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const T_BigInteger v(c.value);
        EXPECT_EQ(v.dataLength, c.length);
        EXPECT_EQ(v.data[0], c.word0);
        EXPECT_EQ(v.data[1], c.word1);
        EXPECT_EQ(v.data[2], c.word2);
        EXPECT_EQ(v.data[kWords - 1], c.value < 0 ? 0xFFFFFFFFu : 0u);
        EXPECT_EQ(v.LongValue(), c.value);
        EXPECT_EQ(v.ToString(), std::to_string(c.value));
    }
    EXPECT_EQ(T_BigInteger(0xFFFFFFFFull).dataLength, 1);
    EXPECT_EQ(T_BigInteger(0x1'0000'0000ull).dataLength, 2);
    EXPECT_EQ(T_BigInteger(ULLONG_MAX).ToString(), "18446744073709551615");
    // IntValue reads the low word as a signed 32-bit number, so 4294967295 comes out as -1.
    EXPECT_EQ(T_BigInteger(static_cast<unsigned>(UINT_MAX)).IntValue(), -1);
}

TEST(BigIntegerConstruction, BytesAreBigEndianWithLeftoverBytesInTheTopWord) {
    const std::vector<uint8_t> bytes = {0x01, 0x02, 0x03, 0x04, 0x05};
    const T_BigInteger v(bytes);
    EXPECT_EQ(v.dataLength, 2);
    // The last four bytes, 02 03 04 05, form the lowest word, and the leftover 01 goes into the
    // word above.
    EXPECT_EQ(v.data[0], 0x02030405u);
    EXPECT_EQ(v.data[1], 0x01u);
    // The length argument takes bytes from the front: 01 02 03 is read, and the leading zero digit
    // is not printed.
    EXPECT_EQ(T_BigInteger(bytes, 3).ToHexString(), "10203");
    // Six bytes would reach into a second word, but it holds only zeros and is dropped from the
    // length.
    EXPECT_EQ(T_BigInteger(std::vector<uint8_t>{0, 0, 0, 0, 0, 7}).dataLength, 1);

    struct Case {
        std::size_t size;
        int inLen;
        std::optional<std::string> message;
    };
    // The capacity is 70 words of 4 bytes, so 280 bytes. The limit applies to the length asked for
    // and not to the size of the array, which is why 280 out of 300 passes, while a length beyond
    // the array or below zero fails.
    const Case cases[] = {
        {0, 0, kNoError},
        {280, 280, kNoError},
        {281, 281, Message("Byte overflow in constructor.")},
        {300, 280, kNoError},
        {10, 11, Message("Byte overflow in constructor.")},
        {10, -1, Message("Byte overflow in constructor.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inLen);
        const std::vector<uint8_t> data(c.size, 0x11);
        EXPECT_EQ(ArithmeticMessage([&] { T_BigInteger(data, c.inLen); }), c.message);
        // The constructor without a length takes the whole array, so it can share the expected
        // message only where both numbers agree.
        if (c.inLen == static_cast<int>(c.size)) {
            EXPECT_EQ(ArithmeticMessage([&] { T_BigInteger{std::span<const uint8_t>(data)}; }), c.message);
        }
    }
    const T_BigInteger empty{std::span<const uint8_t>()};
    EXPECT_EQ(empty.dataLength, 1);
    EXPECT_EQ(empty.data[0], 0u);
    // 280 bytes with the top bit set are a negative pattern.
    EXPECT_EQ(T_BigInteger(std::vector<uint8_t>(280, 0xFF)).ToString(), "-1");
}

TEST(BigIntegerConstruction, WordsAreMostSignificantFirstAndAnEmptyArrayIsZero) {
    const std::vector<uint32_t> words = {0, 0xA, 0xB};
    const T_BigInteger v{std::span<const uint32_t>(words)};
    // The last element, 0xB, becomes word 0, and the leading 0 is trimmed, which leaves two words.
    EXPECT_EQ(v.dataLength, 2);
    EXPECT_EQ(v.data[0], 0xBu);
    EXPECT_EQ(v.data[1], 0xAu);
    const T_BigInteger empty{std::span<const uint32_t>()};
    EXPECT_EQ(empty.dataLength, 1);
    EXPECT_TRUE(empty == T_BigInteger(0));
    const std::vector<uint32_t> tooMany(kWords + 1, 1);
    EXPECT_EQ(ArithmeticMessage([&] { T_BigInteger{std::span<const uint32_t>(tooMany)}; }),
              Message("Byte overflow in constructor."));
}

TEST(BigIntegerStoredForm, RestoresWordsAndLengthAsStoredAndCopiesKeepTheValue) {
    T_BigInteger::Words words{};
    words[0] = 7;
    // Length 3 is kept although words 1 and 2 are zero: restoring does not normalise, and neither
    // does the copy below.
    const T_BigInteger loose = T_BigInteger::FromStored(words, 3);
    EXPECT_EQ(loose.StoredLength(), 3);
    EXPECT_EQ(loose.StoredWords(), words);
    const T_BigInteger copy(loose);
    EXPECT_TRUE(copy == loose);
    EXPECT_EQ(copy.dataLength, 3);

    // A negative pattern stored with a short length keeps its sign words through a copy.
    const T_BigInteger minusTwo(-2);
    // The words are those of -2, but the length claims one word. A copy that moved just that one
    // word would turn the value into 4294967294.
    const T_BigInteger shortNegative = T_BigInteger::FromStored(minusTwo.StoredWords(), 1);
    T_BigInteger assigned;
    assigned = shortNegative;
    EXPECT_EQ(T_BigInteger(shortNegative).StoredWords(), minusTwo.StoredWords());
    EXPECT_EQ(assigned.StoredWords(), minusTwo.StoredWords());
    EXPECT_TRUE(assigned.IsNegative());

    // A damaged length never indexes outside the words.
    EXPECT_EQ(T_BigInteger::FromStored(words, 0).dataLength, 1);
    EXPECT_EQ(T_BigInteger::FromStored(words, 500).dataLength, kWords);
}

TEST(BigIntegerArithmetic, ZeroMinusOneIsAllOnesAndAddingOneGivesNormalisedZero) {
    const T_BigInteger minusOne = T_BigInteger(0) - T_BigInteger(1);
    EXPECT_EQ(minusOne.dataLength, kWords);
    for (uint32_t w : minusOne.data) EXPECT_EQ(w, 0xFFFFFFFFu);
    EXPECT_EQ(minusOne.ToString(), "-1");
    const T_BigInteger zero = minusOne + 1;
    // Adding 1 to 70 words of ones carries out of the top word. That carry is dropped, and the
    // length shrinks from 70 to 1.
    EXPECT_EQ(zero.dataLength, 1);
    EXPECT_TRUE(zero == T_BigInteger());
    // Decrement and Increment give a new value, so they work on a temporary and on a const number
    // alike.
    EXPECT_TRUE(T_BigInteger(0).Decrement() == minusOne);
    EXPECT_TRUE(minusOne.Increment() == T_BigInteger());
}

TEST(BigIntegerArithmetic, RangeBoundariesFailWithTheirMessages) {
    const T_BigInteger max = MaxValue();
    const T_BigInteger min = MinValue();
    // The extremes were built with the operators under test, so they are first compared with GMP's
    // before the table relies on them.
    EXPECT_EQ(ToMpz(max), bignum_test::MaxValue());
    EXPECT_EQ(ToMpz(min), bignum_test::MinValue());
    struct Case {
        const char* name;
        std::function<T_BigInteger()> op;
        std::optional<std::string> message;
    };
    // Addition and subtraction fail with an empty text. Operands of opposite sign cannot leave the
    // range in an addition, so max + min passes and gives -1. The division and remainder rows fail
    // in negation because the magnitude of min, 2^2239, is one more than max.
    const Case cases[] = {
        {"max + 1", [&] { return max + 1; }, Message("")},
        {"min - 1", [&] { return min - 1; }, Message("")},
        {"max - -1", [&] { return max - (-1); }, Message("")},
        {"min + -1", [&] { return min + (-1); }, Message("")},
        {"max + min", [&] { return max + min; }, kNoError},
        {"++max", [&] { return max.Increment(); }, Message("Overflow in ++.")},
        {"--min", [&] { return min.Decrement(); }, Message("Underflow in --.")},
        {"-min", [&] { return -min; }, Message("Overflow in negation.\n")},
        {"-0", [&] { return -T_BigInteger(0); }, kNoError},
        {"2^1120 * 2^1120", [&] { return Pow2(1120) * Pow2(1120); }, Message("Multiplication overflow.")},
        {"2^2208 * 2^32 (71st word)", [&] { return Pow2(2208) * Pow2(32); },
         Message("Multiplication overflow.")},
        {"2^1119 * 2^1120 (sign bit)", [&] { return Pow2(1119) * Pow2(1120); },
         Message("Multiplication overflow.")},
        {"-2^1119 * 2^1120", [&] { return (-Pow2(1119)) * Pow2(1120); }, kNoError},
        {"min * 1", [&] { return min * 1; }, kNoError},
        {"min * -1", [&] { return min * -1; }, Message("Multiplication overflow.")},
        {"min / 2", [&] { return min / 2; }, Message("Overflow in negation.\n")},
        {"5 % min", [&] { return T_BigInteger(5) % min; }, Message("Overflow in negation.\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ArithmeticMessage(c.op), c.message);
    }
    // The product's magnitude is 2^2239, which sets just the sign bit. As a positive result that
    // is an overflow, but with a minus it is exactly the minimum.
    EXPECT_TRUE((-Pow2(1119)) * Pow2(1120) == min);
    EXPECT_TRUE(min * 1 == min);
}

TEST(BigIntegerArithmetic, QuotientTruncatesTowardZeroAndZeroDivisorGivesZeroAndTheDividend) {
    struct Case {
        long long a, b, quotient, remainder;
    };
    // In each row quotient * b + remainder equals a, and the remainder takes the sign of a: -3 * 2
    // - 1 is -7. A zero divisor keeps to this too, since 0 * 0 + 42 is 42.
    const Case cases[] = {
        {7, 2, 3, 1},
        {-7, 2, -3, -1},
        {7, -2, -3, 1},
        {-7, -2, 3, -1},
        {3, 5, 0, 3},
        {-3, 5, 0, -3},
        {42, 0, 0, 42},
        {-42, 0, 0, -42},
        {0, 0, 0, 0},
        {0x7FFFFFFFFFFFFFFFLL, 0x100000001LL, 0x7FFFFFFFLL,
         0x7FFFFFFFFFFFFFFFLL - 0x7FFFFFFFLL * 0x100000001LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
        EXPECT_EQ((T_BigInteger(c.a) / T_BigInteger(c.b)).ToString(), std::to_string(c.quotient));
        EXPECT_EQ((T_BigInteger(c.a) % T_BigInteger(c.b)).ToString(), std::to_string(c.remainder));
    }
}

TEST(BigIntegerArithmetic, TwoWordDivisorWithSmallTopWordKeepsTheDivisionIdentity) {
    // Its two words are both 1. With such a small leading word, quotient digits estimated from the
    // top words can come out too large and need correcting.
    const T_BigInteger divisor = Pow2(32) + 1;
    const T_BigInteger dividend = T_BigInteger("123456789012345678901234567890123456789", 10);
    const T_BigInteger q = dividend / divisor;
    const T_BigInteger r = dividend % divisor;
    EXPECT_TRUE(q * divisor + r == dividend);
    // The identity alone would also hold for a quotient that is too small with a larger remainder;
    // this bound rules that out.
    EXPECT_TRUE(r < divisor);
    EXPECT_EQ(q.ToString(), "28744523642491818233100406280");
}

TEST(BigIntegerArithmetic, OperandsStayUnchanged) {
    const T_BigInteger a(-123456789);
    const T_BigInteger b(1000);
    // A copy of the words, compared after all ten operations, shows that none of them wrote into
    // a.
    const auto before = a.StoredWords();
    const T_BigInteger results[] = {a + b, a - b,   a * b,  a / b,         a % b,
                                    -a,    a << 40, a >> 3, a.Increment(), a.abs()};
    EXPECT_EQ(results[0].ToString(), "-123455789");
    EXPECT_EQ(a.StoredWords(), before);
    T_BigInteger counter(5);
    // The postfix form returns the value from before the step, while the prefix form below returns
    // the new one.
    const T_BigInteger old = counter++;
    EXPECT_EQ(old.ToString(), "5");
    EXPECT_EQ(counter.ToString(), "6");
    EXPECT_EQ((--counter).ToString(), "5");
}

TEST(BigIntegerShift, LeftShiftLosesBitsPastTheCapacityAndKeepsTheFullLength) {
    // A shift by 2240 bits pushes the single one out of the top. No error is raised, unlike a
    // product that grows too large.
    const T_BigInteger gone = T_BigInteger(1) << (32 * kWords);
    EXPECT_EQ(gone.dataLength, kWords);
    for (uint32_t w : gone.data) EXPECT_EQ(w, 0u);
    // The words are all zero, but the length is 70 against 1, so equality fails while the text is
    // still 0.
    EXPECT_FALSE(gone == T_BigInteger(0));
    EXPECT_EQ(gone.ToString(), "0");
    EXPECT_EQ((T_BigInteger(-1) << 4).ToString(), "-16");
    // The right shift rounds down where division truncates: -17 / 4 is -4.25, which gives -5 here
    // and would give -4 there.
    EXPECT_EQ((T_BigInteger(-17) >> 2).ToString(), "-5");
    EXPECT_EQ((T_BigInteger(-1) >> 5000).ToString(), "-1");
    // A negative count leaves the value as it is and does not turn into a left shift.
    EXPECT_EQ((T_BigInteger(12345) >> -3).ToString(), "12345");
    EXPECT_EQ((T_BigInteger(3) << INT_MAX).dataLength, kWords);
}

TEST(BigIntegerOrder, ExtraZeroTopWordIsNotEqualButOrdersAsEqual) {
    const T_BigInteger loose = FiveWithZeroTopWords();
    const T_BigInteger five(5);
    ASSERT_EQ(loose.dataLength, 3);
    // Equality looks at the length, whereas the order operators look at the value. So neither
    // number is smaller, yet they are not equal, and <= cannot be replaced by < or ==.
    EXPECT_FALSE(loose == five);
    EXPECT_TRUE(loose != five);
    EXPECT_FALSE(loose < five);
    EXPECT_FALSE(loose > five);
    EXPECT_TRUE(loose <= five);
    EXPECT_TRUE(loose >= five);
    EXPECT_EQ(loose.ToString(), "5");
    // The hash does not depend on the extra zero words, even though the two numbers compare as
    // unequal.
    EXPECT_EQ(loose.GetHashCode(), five.GetHashCode());
    // On a tie max and min give a copy of the argument.
    EXPECT_EQ(loose.max(five).dataLength, 1);
    EXPECT_EQ(five.min(loose).dataLength, 3);
    EXPECT_TRUE(T_BigInteger(-3) < T_BigInteger(2));
    EXPECT_TRUE(T_BigInteger(-3) < T_BigInteger(-2));
}

TEST(BigIntegerOrder, NegatingAZeroWithExtraWordsGivesZero) {
    T_BigInteger zero(0);
    zero.setBit(80);
    zero.unsetBit(80);
    // Bit 80 lies in word 2, so setting it makes the length 3 and clearing it leaves 2.
    ASSERT_EQ(zero.dataLength, 2);
    const T_BigInteger negated = -zero;
    EXPECT_EQ(negated.dataLength, 1);
    EXPECT_TRUE(negated == T_BigInteger(0));
}

TEST(BigIntegerBits, SetUnsetAndCountFollowTheLengthRules) {
    T_BigInteger v(5);
    v.setBit(100);
    // Bit 100 lies in word 3, since 100 / 32 is 3, so four words are in use.
    EXPECT_EQ(v.dataLength, 4);
    v.unsetBit(100);
    EXPECT_EQ(v.dataLength, 3);  // lowered by one only
    v.unsetBit(200);             // beyond the length: nothing
    EXPECT_EQ(v.dataLength, 3);
    // This is the position of the highest set bit and not the number of ones: 5 is 101 in binary,
    // which has two ones but needs three bits. In the same way 2^2000 gives 2001.
    EXPECT_EQ(v.bitCount(), 3);
    EXPECT_EQ(v.dataLength, 1);  // counting normalised it
    T_BigInteger zero;
    EXPECT_EQ(zero.bitCount(), 0);
    T_BigInteger big = Pow2(2000);
    EXPECT_EQ(big.bitCount(), 2001);
    EXPECT_EQ(T_BigInteger(-1).IntValue(), -1);
    EXPECT_EQ((Pow2(40) + 5).LongValue(), (1LL << 40) + 5);
}

TEST(BigIntegerBits, ProductRowsReachingPastTheCapacityFailEvenForZeroWords) {
    // The second operand's extra zero words still make the first operand's top row write past word 69.
    const T_BigInteger high = Pow2(32 * 68);
    EXPECT_EQ(ArithmeticMessage([&] { (void)(high * FiveWithZeroTopWords()); }),
              Message("Multiplication overflow."));
    EXPECT_EQ((high * T_BigInteger(5)).ToHexString(), "5" + std::string(8 * 68, '0'));
}

TEST(BigIntegerText, OutputInEachRadixAndHexPattern) {
    EXPECT_EQ(T_BigInteger(255).ToString(16), "FF");
    // ToString writes a sign and the magnitude, while ToHexString writes the stored words, so -1
    // becomes 560 times F there.
    EXPECT_EQ(T_BigInteger(-255).ToString(16), "-FF");
    EXPECT_EQ(T_BigInteger(35).ToString(36), "Z");
    EXPECT_EQ(T_BigInteger(0).ToString(2), "0");
    EXPECT_EQ(T_BigInteger(1000000000).ToString(), "1000000000");
    EXPECT_EQ(Pow2(64).ToString(), "18446744073709551616");
    EXPECT_EQ(Pow2(32).ToHexString(), "100000000");
    EXPECT_EQ(T_BigInteger(0).ToHexString(), "0");
    EXPECT_EQ(T_BigInteger(-1).ToHexString(), std::string(8 * kWords, 'F'));
    // The minimum must print in full although negating it is an error.
    EXPECT_EQ(MinValue().ToString(), bignum_test::MinValue().get_str());
    for (const int radix : {1, 0, -10, 37}) {
        SCOPED_TRACE(radix);
        // Caught by hand because the error is an ArgumentException and ArithmeticMessage is
        // written for ArithmeticException.
        try {
            (void)T_BigInteger(10).ToString(radix);
            ADD_FAILURE() << "no error";
        } catch (const ArgumentException& e) {
            EXPECT_STREQ(e.what(), "Radix must be >= 2 and <= 36");
        }
    }
}

TEST(BigIntegerText, InputTrimsFoldsCaseAndReportsBadDigits) {
    struct Case {
        const char* text;
        int radix;
        const char* value;  // decimal, when it parses
        std::optional<std::string> message;
    };
    // White space is dropped at the ends but refused inside, and a plus sign is refused. A text
    // with a minus must end up negative, so "-0" fails just as "-" does. In the last row '#'
    // counts as 9999999, which is accepted there because the radix is one larger.
    const Case cases[] = {
        {"  ff  ", 16, "255", kNoError},
        {"\tFf\n", 16, "255", kNoError},
        {"-5", 10, "-5", kNoError},
        {"007", 10, "7", kNoError},
        {"12Z", 10, nullptr, Message("Invalid string in constructor.")},
        {"1 2", 10, nullptr, Message("Invalid string in constructor.")},
        {"+5", 10, nullptr, Message("Invalid string in constructor.")},
        {"5-", 10, nullptr, Message("Invalid string in constructor.")},
        {"", 10, nullptr, Message("Invalid string in constructor.")},
        {"   ", 10, nullptr, Message("Invalid string in constructor.")},
        {"-", 10, nullptr, Message("Negative underflow in constructor.")},
        {"-0", 10, nullptr, Message("Negative underflow in constructor.")},
        // The reading radix is not checked: 0 accepts nothing, 1 only zeros, a large one any letter.
        {"5", 0, nullptr, Message("Invalid string in constructor.")},
        {"000", 1, "0", kNoError},
        {"Z", 40, "35", kNoError},
        {"#", 10000000, "9999999", kNoError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "' radix " + std::to_string(c.radix));
        T_BigInteger v;
        // The assignment sits inside the lambda so that the parsed number is still there for the
        // check below.
        EXPECT_EQ(ArithmeticMessage([&] { v = T_BigInteger(c.text, c.radix); }), c.message);
        if (c.value != nullptr) {
            EXPECT_EQ(v.ToString(), c.value);
        }
    }
    EXPECT_EQ(T_BigInteger("-5", 10).dataLength, kWords);
    // The largest value must parse without tripping the overflow check on its last digits.
    const std::string maxText = bignum_test::MaxValue().get_str();
    EXPECT_TRUE(T_BigInteger(maxText, 10) == MaxValue());
    // The largest value is about 10^674, so 10^700 overflows while the digits are being multiplied
    // in.
    EXPECT_EQ(ArithmeticMessage([&] { T_BigInteger("1" + std::string(700, '0'), 10); }),
              Message("Multiplication overflow."));
}
