// Fuzzes the text and byte-array constructors of T_BigInteger. They may only fail with the type's two
// documented error kinds; any other exception escapes and aborts. Every value they build must be well
// formed and survive a text round trip.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "core/bignum/T_BigInteger.h"

namespace {

// It aborts instead of throwing, so the handlers at the end of the entry point cannot swallow a
// failed check.
void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckWellFormed(const T_BigInteger& v) {
    Require(v.dataLength >= 1 && v.dataLength <= T_BigInteger::maxLength);
    // A negative value is sign-extended through the top word and so uses the full length. Any
    // other value has zeros above dataLength and no leading zero word, except zero itself, which
    // keeps one word: 2^32 is the words 0, 1 with dataLength 2.
    if (v.IsNegative()) {
        Require(v.dataLength == T_BigInteger::maxLength);
    } else {
        for (int i = v.dataLength; i < T_BigInteger::maxLength; ++i) Require(v.data[i] == 0);
        Require(v.dataLength == 1 || v.data[v.dataLength - 1] != 0);
    }
}

void CheckRoundTrip(const T_BigInteger& v, int radix) {
    const T_BigInteger back(v.ToString(radix), radix);
    Require(back == v);
}

// Needs four readable bytes at p; memcpy allows any alignment, and the result may be negative.
int32_t ReadInt(const uint8_t* p) {
    uint32_t u;
    std::memcpy(&u, p, sizeof(u));
    return static_cast<int32_t>(u);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The first two bytes choose the constructor and its parameter; the rest is the payload.
    if (size < 2) return 0;
    const uint8_t mode = data[0];
    const uint8_t selector = data[1];
    data += 2;
    size -= 2;
    try {
        switch (mode % 4) {
            case 0: {
                // Text: mostly radixes around the valid range, sometimes any 32-bit radix.
                int radix = selector % 40 - 2;
                // The default radix runs from -2 to 37; a selector of 240 or more takes it from
                // the payload's first four bytes instead, if there are that many.
                if (selector >= 240 && size >= 4) {
                    radix = ReadInt(data);
                    data += 4;
                    size -= 4;
                }
                const std::string_view text(reinterpret_cast<const char*>(data), size);
                const T_BigInteger v(text, radix);
                CheckWellFormed(v);
                CheckRoundTrip(v, 10);
                CheckRoundTrip(v, 16);
                // The constructor's radix can be out of range, so it is used for writing back only
                // within 2 to 36.
                if (radix >= 2 && radix <= 36) CheckRoundTrip(v, radix);
                break;
            }
            case 1: {
                const T_BigInteger v{std::span<const uint8_t>(data, size)};
                CheckWellFormed(v);
                CheckRoundTrip(v, 2 + selector % 35);
                break;
            }
            case 2: {
                if (size < 4) return 0;
                // The length is not tied to the bytes that follow, so it can be negative or larger
                // than the span.
                const int inLen = ReadInt(data);
                const T_BigInteger v(std::span<const uint8_t>(data + 4, size - 4), inLen);
                CheckWellFormed(v);
                CheckRoundTrip(v, 10);
                break;
            }
            default: {
                // One to three bytes left over after the last whole word are ignored.
                std::vector<uint32_t> words(size / 4);
                if (!words.empty()) std::memcpy(words.data(), data, words.size() * 4);
                const T_BigInteger v{std::span<const uint32_t>(words)};
                CheckWellFormed(v);
                CheckRoundTrip(v, 36);
                break;
            }
        }
    } catch (const ArithmeticException&) {
    } catch (const ArgumentException&) {
    }
    return 0;
}
