#pragma once

// Word-array kernels behind T_BigInteger. Arrays hold 32-bit words, least significant first; a "full"
// array has T_BigInteger::maxLength words. Lengths passed in are at least 1. Internal to src/core/bignum.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/bignum/T_BigInteger.h"

namespace bignum_words {

inline constexpr int kMax = T_BigInteger::maxLength;
inline constexpr uint32_t kSign = 0x80000000u;

inline int NormalisedLength(const uint32_t* w, int len) noexcept {
    while (len > 1 && w[len - 1] == 0) --len;
    return len;
}

inline bool IsAllZero(const uint32_t* w) noexcept {
    uint32_t any = 0;
    for (int i = 0; i < kMax; ++i) any |= w[i];
    return any == 0;
}

// Words w[0] and w[1] as one 64-bit limb (low word first), and back.
inline uint64_t LoadPair(const uint32_t* w) noexcept {
    uint64_t v;
    std::memcpy(&v, w, sizeof v);
    return v;
}
inline void StorePair(uint32_t* w, uint64_t v) noexcept {
    std::memcpy(w, &v, sizeof v);
}

// Words [from, kMax) = value, which is 0 or 0xFFFFFFFF. Out of line on purpose: the compiler would
// otherwise expand the short fill every result needs into a rep stos, several times slower here than
// the library's vector memset.
void FillFrom(uint32_t* w, int from, uint32_t value) noexcept;

// Copies a value of the given length into a full array: the first len words, zeros above; a negative
// value (sign bit set) is copied whole, since its words above the length carry the sign.
void CopyValue(uint32_t* dst, const uint32_t* src, int len) noexcept;

// dst = -src over full arrays. Returns false when the result keeps the operand's sign (the operand was
// -2^2239, or an all-zero array); *len is set to the normalised length only on success.
bool NegateInto(uint32_t* dst, const uint32_t* src, int* len) noexcept;
// w = -w for a non-negative value of length *len with zeros above it (zero stays zero); sets *len.
void NegateInPlace(uint32_t* w, int* len) noexcept;

// Compares magnitudes given by normalised lengths: -1, 0 or 1.
int CompareMagnitudes(const uint32_t* a, int la, const uint32_t* b, int lb) noexcept;

// out[0 .. na + nb) = a * b, for a and b full arrays; out holds outWords >= na + nb words, of which those
// up to the next multiple of two (eight for operands of four words or fewer) past na + nb may be written
// with zeros. Returns na + nb.
int MulMagnitudes(uint32_t* out, int outWords, const uint32_t* a, int na, const uint32_t* b, int nb) noexcept;

// Quotient and remainder of magnitudes a >= b > 0 (normalised lengths). quot and rem are full arrays,
// written whole, or null when not wanted; returns the quotient's normalised length (1 without quot)
// and sets *remLen.
int DivMagnitudes(uint32_t* quot, uint32_t* rem, int* remLen, const uint32_t* a, int la, const uint32_t* b,
                  int lb) noexcept;

// In-place shifts of a full array by a bit count, with the length rules of the type's operators:
// the left shift starts from the normalised length, grows while there is room and drops what passes
// the top; the right shift is logical and returns the normalised length.
int ShiftLeftInPlace(uint32_t* w, int shiftVal) noexcept;
int ShiftRightInPlace(uint32_t* w, int shiftVal) noexcept;

// Text of a magnitude (normalised length) in base 2..36, with "-" in front when negative. out holds
// T_BigInteger::MaxTextLength characters. Returns the length.
std::size_t MagnitudeToChars(char* out, const uint32_t* mag, int len, int radix, bool negative) noexcept;

// Reads digits (already checked below radix, value known to fit) into a zeroed full array.
// Returns the normalised length.
int ParseMagnitude(uint32_t* out, std::string_view digits, int radix) noexcept;

}  // namespace bignum_words
