/*
 * Decodes UTF-8 into code points, then tests, filters or reorders them and encodes the result as
 * UTF-8 again. HasRightToLeft is the cheap check. Prepare keeps the logical order, so its output
 * can still go to ShapeLine, which turns one line into drawing order.
 */
#include "engine/render/RtlText.h"

#include <fribidi.h>

#include <vector>

namespace engine {

namespace {

// The next code point of `s` from `i` (a broken byte reads as itself).
char32_t Next(std::string_view s, size_t& i) {
    // Needs i < s.size() and moves i by at least one byte, so the callers' loops end. The bytes D8
    // A7 give extra = 1, then 0x18 << 6 | 0x27 = U+0627.
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = b & (0x3F >> extra);
    for (int k = 0; k < extra && i < s.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return c;
}

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsRightToLeft(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool IsTashkeel(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

}  // namespace

bool RtlText::HasRightToLeft(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        // Every right-to-left letter starts with a byte of 0xD6 and above; plain ASCII is skipped at once.
        if (static_cast<unsigned char>(utf8[i]) < 0xD6) {
            // One byte at a time is enough: continuation bytes (0x80 to 0xBF) are below 0xD6 too
            // and are skipped in turn.
            ++i;
            continue;
        }
        if (IsRightToLeft(Next(utf8, i))) return true;
    }
    return false;
}

std::string RtlText::ShapeLine(std::string_view utf8) {
    std::vector<FriBidiChar> logical;
    logical.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) logical.push_back(Next(utf8, i));
    std::vector<FriBidiChar> visual(logical.size() + 1);
    // A fixed right-to-left base also lays out a line that opens with a Latin word from the right.
    FriBidiParType base = FRIBIDI_PAR_RTL;
    // Reorders, joins Arabic (FRIBIDI_FLAGS_ARABIC) and keeps marks after their letters.
    if (logical.empty() || !fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()),
                                            &base, visual.data(), nullptr, nullptr, nullptr))
        return std::string(utf8);
    std::string out;
    out.reserve(utf8.size() + 8);
    // FriBidi leaves U+FEFF where a ligature took in a second letter; the two direction marks have
    // no use once the order is settled.
    for (size_t k = 0; k < logical.size(); ++k)
        if (visual[k] != 0xFEFF && visual[k] != 0x200F && visual[k] != 0x200E) Append(out, visual[k]);
    return out;
}

std::string RtlText::Prepare(std::string_view utf8, bool tashkeel, bool hinduNumbers) {
    std::string out;
    out.reserve(utf8.size() * 2);
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = Next(utf8, i);
        if (!tashkeel && IsTashkeel(c)) continue;
        // '7' becomes 0x0660 + 7 = U+0667, growing from one byte to two, which the doubled reserve
        // covers.
        Append(out, hinduNumbers && c >= '0' && c <= '9' ? 0x0660 + (c - '0') : c);
    }
    return out;
}

}  // namespace engine
