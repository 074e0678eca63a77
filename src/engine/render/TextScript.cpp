#include "engine/render/TextScript.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

// Decodes one code point; malformed bytes come back as U+FFFD and advance by one.
char32_t Next(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    auto cont = [&](size_t k) -> int {
        if (i + k >= s.size()) return -1;
        const auto b = static_cast<unsigned char>(s[i + k]);
        return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
    };
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
    char32_t cp = len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < len; ++k) {
        const int c = cont(static_cast<size_t>(k));
        if (c < 0) {
            len = 0;
            break;
        }
        cp = (cp << 6) | static_cast<char32_t>(c);
    }
    if (len == 0) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<size_t>(len);
    return cp;
}

bool IsHangul(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}
bool IsKana(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}
bool IsHan(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x3000 && c <= 0x303F) ||
           (c >= 0xFF00 && c <= 0xFF65);
}

bool IsCjk(char32_t c) {
    return IsKana(c) || IsHan(c);
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t';
}

// Kinsoku: what may not start a line (closing punctuation, iteration marks) and what may not end one
// (opening brackets, currency signs), as in the common Japanese word processors' standard set.
bool IsNoBreakBefore(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"!%),.:;?]}\u00A2\u00B0\u2019\u201D\u2030\u2032\u2033\u2103\u2025\u2026"
        U"\u3001\u3002\u3005\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301F"
        U"\u309B\u309C\u309D\u309E\u30FB\u30FD\u30FE"
        U"\uFF01\uFF05\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF60"
        U"\uFF61\uFF63\uFF64\uFF65\uFF9E\uFF9F\uFFE0";
    return kClosing.find(c) != std::u32string_view::npos;
}
bool IsNoBreakAfter(char32_t c) {
    static constexpr std::u32string_view kOpening =
        U"$([{\u00A3\u00A5\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301D"
        U"\uFF04\uFF08\uFF3B\uFF5B\uFF5F\uFF62\uFFE1\uFFE5";
    return kOpening.find(c) != std::u32string_view::npos;
}

// A line may break between two characters when either is Japanese or Chinese (those are written
// without spaces) and kinsoku allows it. Korean, like Latin, breaks at spaces.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(before) || IsSpace(after)) return false;
    return (IsCjk(before) || IsCjk(after)) && !IsNoBreakBefore(after) && !IsNoBreakAfter(before);
}

struct Char {
    char32_t cp;
    size_t at;  // byte offset
};

// Greedy fill of one paragraph (no line breaks in it) into `out`.
void WrapParagraph(std::string_view text, int width, const std::function<int(std::string_view)>& measure,
                   std::vector<std::string>& out) {
    std::vector<Char> chars;
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        chars.push_back({Next(text, i), at});
    }
    const size_t n = chars.size();
    auto offset = [&](size_t k) { return k < n ? chars[k].at : text.size(); };
    // Chars [from, to) without the spaces at their end.
    auto line = [&](size_t from, size_t to) {
        while (to > from && IsSpace(chars[to - 1].cp)) --to;
        return text.substr(offset(from), offset(to) - offset(from));
    };
    auto fits = [&](std::string_view s) { return measure(s) <= width; };

    size_t start = 0;
    while (true) {
        const std::string_view rest = line(start, n);
        if (width <= 0 || fits(rest)) {
            out.emplace_back(rest);
            return;
        }
        // The last break opportunity whose line still fits.
        size_t cut = 0;
        for (size_t k = start + 1; k < n; ++k) {
            const bool opportunity = (IsSpace(chars[k].cp) && !IsSpace(chars[k - 1].cp)) ||
                                     CanBreakBetween(chars[k - 1].cp, chars[k].cp);
            if (!opportunity) continue;
            const std::string_view candidate = line(start, k);
            if (candidate.empty()) continue;  // leading spaces
            if (!fits(candidate)) break;
            cut = k;
        }
        if (cut == 0) {
            // Nothing fits whole: the first word breaks after as many characters as fit (at least one
            // besides the indent).
            cut = start + 1;
            while (cut < n && IsSpace(chars[cut - 1].cp)) ++cut;
            while (cut < n && fits(line(start, cut + 1))) ++cut;
        }
        out.emplace_back(line(start, cut));
        start = cut;
        while (start < n && IsSpace(chars[start].cp)) ++start;
        if (start == n) return;
    }
}

}  // namespace

TextScript DetectScript(std::string_view utf8) {
    bool kana = false, han = false;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = Next(utf8, i);
        if (c < 0x80) continue;
        if (IsHangul(c)) return TextScript::Hangul;
        kana = kana || IsKana(c);
        han = han || IsHan(c);
    }
    return kana ? TextScript::Kana : han ? TextScript::Han : TextScript::Latin;
}

std::vector<std::string> WrapLines(std::string_view utf8, int width,
                                   const std::function<int(std::string_view)>& measure) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (true) {
        const size_t end = std::min(utf8.find_first_of("\r\n", from), utf8.size());
        WrapParagraph(utf8.substr(from, end - from), width, measure, lines);
        if (end == utf8.size()) break;
        from = end + 1;
        if (utf8[end] == '\r' && from < utf8.size() && utf8[from] == '\n') ++from;
    }
    return lines;
}

}  // namespace engine
