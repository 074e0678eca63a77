// Contents
//   1. Unit table
//   2. Amounts with unit letters
//   3. Decimal text helpers (locale-free)
//   4. Grouped and fixed-width number strings
//   5. Time labels
//   6. Random draws
//   7. Template paths and placements
#include "game/ui/utils/Utils.h"

#include <charconv>
#include <cmath>
#include <random>
#include <utility>

#include "core/state/GLOBAL.h"
#include "core/time/WallClock.h"

namespace Quellin::util {

// --- 1. Unit table ----------------------------------------------------------------------------------------

const std::array<std::string_view, Utils::UNIT_COUNT> Utils::Units = {
    "",  "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q",
    "r", "s", "t", "u", "v", "w", "x", "y", "z", "A", "B", "C", "D", "E", "F", "G", "H", "I",
    "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};

namespace {

// --- 2. Amounts with unit letters --------------------------------------------------------------------------

constexpr int kWords = T_BigInteger::maxLength;
constexpr uint32_t kChunk = 1000000000u;  // 10^9: three unit groups per division step
// 2^2240 has 675 decimal digits: 75 chunks of nine digits, 225 groups of three.
constexpr int kMaxChunks = 76;
constexpr int kLastUnit = Utils::UNIT_COUNT - 1;
constexpr int kShortWords = 12;  // longer magnitudes go through the decimal text (MagnitudeChunks)
constexpr uint32_t kPow1000[3] = {1, 1000, 1000000};

int DigitCount(uint32_t v) {
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

// Writes the digits of v (no padding) ending at `end`; returns the new start.
char* WriteDigitsBackward(char* end, uint32_t v) {
    do {
        *--end = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    return end;
}

// The magnitude of `num` as base-10^9 chunks, least significant first. Works on the stack only: the
// label is drawn every income tick for every visible amount, so nothing comes from the heap.
int MagnitudeChunks(const T_BigInteger& num, uint32_t (&chunks)[kMaxChunks], bool& negative) {
    const auto& data = num.returnUint();
    uint32_t w[kWords];
    negative = (data[kWords - 1] & 0x80000000u) != 0;
    int n;
    if (negative) {
        // Two's complement negation in unsigned words: the magnitude of the most negative value
        // (2^2239) still fits.
        uint64_t carry = 1;
        for (int i = 0; i < kWords; ++i) {
            const uint64_t v = static_cast<uint64_t>(~data[i]) + carry;
            w[i] = static_cast<uint32_t>(v);
            carry = v >> 32;
        }
        n = kWords;
    } else {
        n = std::clamp(num.dataLength, 1, kWords);
        std::copy_n(data.begin(), n, w);
    }
    while (n > 0 && w[n - 1] == 0) --n;

    int count = 0;
    if (n <= 2) {
        // Most amounts of the early game fit a machine word.
        uint64_t v = n == 0 ? 0 : (n == 1 ? w[0] : (static_cast<uint64_t>(w[1]) << 32) | w[0]);
        do {
            chunks[count++] = static_cast<uint32_t>(v % kChunk);
            v /= kChunk;
        } while (v != 0);
        return count;
    }
    if (n <= kShortWords) {
        // A few passes of division by 10^9 over the words.
        while (n > 0) {
            uint64_t rem = 0;
            for (int i = n - 1; i >= 0; --i) {
                const uint64_t cur = (rem << 32) | w[i];
                w[i] = static_cast<uint32_t>(cur / kChunk);
                rem = cur % kChunk;
            }
            chunks[count++] = static_cast<uint32_t>(rem);
            while (n > 0 && w[n - 1] == 0) --n;
        }
        return count;
    }
    // Longer amounts (the late game's): the type's own decimal text, nineteen digits per pass over
    // 64-bit limbs into a buffer on the stack, cut into nine-digit chunks from its end; the passes
    // above grow with the square of the length.
    char text[T_BigInteger::MaxTextLength];
    std::size_t len = num.ToChars(text, 10);
    const char* digits = text;
    if (*digits == '-') {
        ++digits;
        --len;
    }
    for (std::size_t end = len; end > 0;) {
        const std::size_t start = end >= 9 ? end - 9 : 0;
        uint32_t v = 0;
        for (std::size_t i = start; i < end; ++i) v = v * 10 + static_cast<uint32_t>(digits[i] - '0');
        chunks[count++] = v;
        end = start;
    }
    if (count == 0) chunks[count++] = 0;
    return count;
}

uint32_t Group(const uint32_t (&chunks)[kMaxChunks], int j) {
    return (chunks[j / 3] / kPow1000[j % 3]) % 1000;
}

constexpr uint32_t kPow10[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// The amount's first four decimal digits (it has `digits` >= 4 of them) as one number.
uint32_t LeadingFour(const uint32_t (&chunks)[kMaxChunks], int digits) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        const int p = digits - 1 - i;  // the digit's place from the right
        v = v * 10 + (chunks[p / 9] / kPow10[p % 9]) % 10;
    }
    return v;
}

// 1.23e45 (scientific) or 1.23e45 / 12.3e46 / 123e47 (engineering) for an amount of 4 or more digits.
std::string ExponentLabel(const uint32_t (&chunks)[kMaxChunks], int digits, bool engineering, bool negative) {
    uint32_t sig = (LeadingFour(chunks, digits) + 5) / 10;  // three significant digits, half up
    int exponent = digits - 1;
    if (sig == 1000) {
        sig = 100;
        ++exponent;
    }
    const int whole = engineering ? exponent % 3 + 1 : 1;  // digits before the point
    exponent -= whole - 1;
    char buf[16];
    char* p = buf;
    if (negative) *p++ = '-';
    const char d[3] = {static_cast<char>('0' + sig / 100), static_cast<char>('0' + sig / 10 % 10),
                       static_cast<char>('0' + sig % 10)};
    for (int i = 0; i < 3; ++i) {
        if (i == whole) *p++ = '.';
        *p++ = d[i];
    }
    *p++ = 'e';
    p = std::to_chars(p, buf + sizeof(buf), exponent).ptr;
    return std::string(buf, p);
}

}  // namespace

std::string Utils::formatNumberBI(const T_BigInteger& num) {
    uint32_t chunks[kMaxChunks];
    bool negative = false;
    const int count = MagnitudeChunks(num, chunks, negative);
    const int digits = 9 * (count - 1) + DigitCount(chunks[count - 1]);
    const int k = (digits - 1) / 3;  // index of the top three-digit group

    // Big enough for every digit of the largest magnitude, a point, a tenth, a unit and a sign.
    char buf[700];
    char* const end = buf + sizeof(buf);
    char* p = end;

    if (k == 0) {
        p = WriteDigitsBackward(p, chunks[0]);
    } else if (const int notation = Quellin::Global::GLOBAL::iNotation; notation != NOTATION_LETTERS) {
        return ExponentLabel(chunks, digits, notation == NOTATION_ENGINEERING, negative);
    } else {
        // The shown value is every group from k down to `unit`, with the next group as one rounded
        // decimal. Above the table the unit stays "Z" and the groups above it are all shown.
        const int unit = std::min(k, kLastUnit);
        uint32_t tenths = (Group(chunks, unit - 1) + 50) / 100;
        bool carry = tenths == 10;
        if (carry) tenths = 0;

        *--p = Units[static_cast<size_t>(unit)][0];
        if (tenths != 0) {
            *--p = static_cast<char>('0' + tenths);
            *--p = '.';
        }
        for (int j = unit; j <= k; ++j) {
            uint32_t g = Group(chunks, j) + (carry ? 1 : 0);
            carry = false;
            if (j < k) {
                if (g == 1000) {
                    g = 0;
                    carry = true;
                }
                for (int d = 0; d < 3; ++d) {
                    *--p = static_cast<char>('0' + g % 10);
                    g /= 10;
                }
            } else {
                p = WriteDigitsBackward(p, g);  // the top group may have carried to 1000
            }
        }
    }
    if (negative) *--p = '-';
    return std::string(p, static_cast<size_t>(end - p));
}

T_BigInteger Utils::ConvertNumberToBI(int64_t number, std::string_view unit) {
    T_BigInteger result(static_cast<int64_t>(number % 1000));
    const T_BigInteger thousand(static_cast<int64_t>(1000));
    for (std::string_view u : Units) {
        if (u == unit) break;
        result = result * thousand;
    }
    return result;
}

// --- 3. Decimal text helpers -----------------------------------------------------------------------------

namespace {

std::string UnsignedText(uint64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof(buf), v);
    return std::string(buf, r.ptr);
}

// At least `width` digits, a minus sign in front of negative values ("-05").
std::string PaddedInt(int64_t v, int width) {
    const uint64_t mag = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    std::string digits = UnsignedText(mag);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    if (v < 0) digits.insert(0, 1, '-');
    return digits;
}

// Commas between thousands of a plain digit string.
std::string GroupThousands(const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    const size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (size_t i = lead; i < digits.size(); i += 3) {
        out.push_back(',');
        out.append(digits, i, 3);
    }
    return out;
}

// A float rounded half away from zero to `decimals` places, at least `minInt` integer digits,
// optionally grouped. The exact binary value is expanded first (a float needs at most 149 fractional
// digits), so 0.125 rounds to 0.13 and 2.5 to 3, and the result never depends on the locale.
std::string FormatFixed(float value, int decimals, bool group, int minInt) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    constexpr int kExact = 160;
    char buf[48 + kExact];
    const double mag = std::fabs(static_cast<double>(value));
    auto r = std::to_chars(buf, buf + sizeof(buf), mag, std::chars_format::fixed, kExact);
    const std::string_view text(buf, static_cast<size_t>(r.ptr - buf));
    const size_t point = text.find('.');
    std::string intPart(text.substr(0, point));
    std::string frac(text.substr(point + 1, static_cast<size_t>(decimals)));

    if (text[point + 1 + static_cast<size_t>(decimals)] >= '5') {
        // Round up through the kept digits, fraction first.
        std::string all = intPart + frac;
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[static_cast<size_t>(i)] == '9') all[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++all[static_cast<size_t>(i)];
        } else {
            all.insert(0, 1, '1');
        }
        intPart = all.substr(0, all.size() - frac.size());
        frac = all.substr(all.size() - frac.size());
    }
    const size_t firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? "0" : intPart.substr(firstNonZero);
    if (static_cast<int>(intPart.size()) < minInt)
        intPart.insert(0, static_cast<size_t>(minInt) - intPart.size(), '0');

    // No "-0.00": a value that rounds to zero shows as zero.
    const bool isZero = intPart.find_first_not_of('0') == std::string::npos &&
                        frac.find_first_not_of('0') == std::string::npos;
    std::string out = (value < 0 && !isZero) ? "-" : "";
    out += group ? GroupThousands(intPart) : intPart;
    if (decimals > 0) {
        out.push_back('.');
        out += frac;
    }
    return out;
}

}  // namespace

// --- 4. Grouped and fixed-width number strings ----------------------------------------------------------

std::string Utils::formatNumber(float num) {
    return FormatFixed(num, 2, true, 1);
}
std::string Utils::formatNumber2(float num) {
    return FormatFixed(num, 0, true, 1);
}
std::string Utils::formatNumber4(float num) {
    return FormatFixed(num, 0, false, 2);
}
std::string Utils::formatNumber5(float num) {
    return FormatFixed(num, 0, false, 3);
}
std::string Utils::format4(int64_t val) {
    return PaddedInt(val, 4);
}
uint64_t Utils::exchangeNum(uint64_t num) {
    return num / 1000000000000000ull;
}

std::string Utils::formatName(std::string_view name, int cipher) {
    // Count code points, not bytes, so a Korean or Russian name is never cut inside a character.
    const size_t keep = static_cast<size_t>(std::max(cipher, 0));
    size_t chars = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const bool isLead = (static_cast<unsigned char>(name[i]) & 0xC0) != 0x80;
        if (!isLead) continue;
        if (chars == keep) return std::string(name.substr(0, i)) + "..";
        ++chars;
    }
    return std::string(name);
}

namespace {

struct ShortUnit {
    uint64_t pow;
    const char* unit3;
    const char* unit6;
};

constexpr ShortUnit kShortUnits[] = {
    {1000000000000000000ull, "Q", "D"}, {1000000000000000ull, "q", "N"}, {1000000000000ull, "T", "O"},
    {1000000000ull, "B", "S"},          {1000000ull, "M", "s"},          {1000ull, "k", "Q"},
};

std::string ShortLabel(uint64_t num, bool sixth) {
    for (const ShortUnit& u : kShortUnits) {
        if (num < u.pow) continue;
        const uint64_t hundredths = (num % u.pow) / (u.pow / 100);
        return UnsignedText(num / u.pow) + "." + PaddedInt(static_cast<int64_t>(hundredths), 2) +
               (sixth ? u.unit6 : u.unit3);
    }
    return UnsignedText(num) + (sixth ? "q" : "");
}

}  // namespace

std::string Utils::formatNumber3(uint64_t num) {
    return ShortLabel(num, false);
}
std::string Utils::formatNumber6(uint64_t num) {
    return ShortLabel(num, true);
}

// --- 5. Time labels
// ------------------------------------------------------------------------------------------

// A timer past its end would otherwise read "-01:-05"; it shows zero instead.
std::string Utils::formatTimeMS(int64_t sec) {
    sec = std::max<int64_t>(sec, 0);
    return PaddedInt(sec / 60, 2) + ":" + PaddedInt(sec % 60, 2);
}

std::string Utils::formatTimeHMS(int64_t sec) {
    sec = std::max<int64_t>(sec, 0);
    return PaddedInt(sec / 3600, 2) + ":" + PaddedInt(sec % 3600 / 60, 2) + ":" + PaddedInt(sec % 60, 2);
}

std::string Utils::getHour(int64_t sec) {
    return PaddedInt(std::max<int64_t>(sec, 0) / 3600, 2);
}
std::string Utils::getMin(int64_t sec) {
    return PaddedInt(std::max<int64_t>(sec, 0) % 3600 / 60, 2);
}
std::string Utils::getSec(int64_t sec) {
    return PaddedInt(std::max<int64_t>(sec, 0) % 60, 2);
}

// --- 6. Random draws
// ----------------------------------------------------------------------------------------

namespace {

Utils::SeedSource& InstalledSeedSource() {
    static Utils::SeedSource source;
    return source;
}

// Uniform in [0, range) without modulo bias; mt19937's output is fixed by the standard, so the same
// seed gives the same draw with every standard library.
uint64_t UniformBelow(std::mt19937& rng, uint64_t range) {
    if (range == (uint64_t{1} << 32)) return rng();
    const uint64_t limit = (uint64_t{1} << 32) - (uint64_t{1} << 32) % range;
    uint64_t r;
    do {
        r = rng();
    } while (r >= limit);
    return r % range;
}

}  // namespace

void Utils::SetSeedSource(SeedSource source) {
    InstalledSeedSource() = std::move(source);
}

uint32_t Utils::NextSeed() {
    if (const SeedSource& source = InstalledSeedSource()) return source();
    return static_cast<uint32_t>(core::WallClock::CurrentNow().Millisecond());
}

uint32_t Utils::ShuffleSeed() {
    if (const SeedSource& source = InstalledSeedSource()) return source();
    return static_cast<uint32_t>(core::WallClock::CurrentNow().Milliseconds());
}

int Utils::RandomRange(int _min, int _max) {
    if (_min == _max) return _min;
    if (_max < _min) std::swap(_min, _max);
    std::mt19937 rng(NextSeed());
    const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(_max) - _min) + 1;
    return static_cast<int>(_min + static_cast<int64_t>(UniformBelow(rng, range)));
}

float Utils::RandomRange(float _min, float _max) {
    if (_min == _max) return _min;
    if (_max < _min) std::swap(_min, _max);
    std::mt19937 rng(NextSeed());
    // Dividing by the largest draw (not one past it) lets both ends come out.
    const double t = static_cast<double>(rng()) / 4294967295.0;
    const double v = static_cast<double>(_min) + (static_cast<double>(_max) - _min) * t;
    return std::clamp(static_cast<float>(v), _min, _max);
}

// --- 7. Template paths and placements ---------------------------------------------------------------------

std::string Utils::PrefabPath(std::string_view objName) {
    return "Prefabs/" + std::string(objName);
}
std::string Utils::PrefabPathPopup(std::string_view objName) {
    return "Prefabs/Popup/" + std::string(objName);
}
std::string Utils::PrefabPathSlide(std::string_view objName) {
    return "Prefabs/Slide/" + std::string(objName);
}

std::string Utils::PrefabPathTuto(int _idx1, int _idx2) {
    return "Prefabs/Tuto/Tutorial_" + PaddedInt(_idx1, 3) + "_" + PaddedInt(_idx2, 1);
}

std::string Utils::PrefabPathJob(int _JobIdx, int _MuscleIdx) {
    const std::string job = PaddedInt(static_cast<int64_t>(_JobIdx) + 1, 2);
    return "Prefabs/JobItem/JobItem_" + job + "/" + PaddedInt(_MuscleIdx, 2) + "_" + job;
}

std::string Utils::PrefabPathJobImg(int _JobIdx) {
    return "Prefabs/JobImg/Image_Job" + PaddedInt(static_cast<int64_t>(_JobIdx) + 1, 2);
}

}  // namespace Quellin::util
