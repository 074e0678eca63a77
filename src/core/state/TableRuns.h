#pragma once
// Compile-time expansion of tables written as runs ("a-b: v" means entries a to b hold v), so the
// source keeps the form in which the balance was designed. Used only by the table sources; each result
// is bound to a constexpr variable there, so a gap or overlap in the runs is a compile error.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>

namespace Quellin::Global::tables {

struct Run {
    int first;
    int last;
    int value;
};

// The runs must cover 0 to N - 1 in order, without gaps or overlaps.
template <size_t N>
constexpr std::array<int, N> ExpandRuns(std::initializer_list<Run> runs) {
    std::array<int, N> out{};
    int next = 0;
    for (const Run& run : runs) {
        if (run.first != next || run.last < run.first) throw std::logic_error("runs must be contiguous");
        for (int i = run.first; i <= run.last; ++i) out[static_cast<size_t>(i)] = run.value;
        next = run.last + 1;
    }
    if (next != static_cast<int>(N)) throw std::logic_error("runs must cover the whole table");
    return out;
}

struct Span {
    int first;
    int last;
};

// Flags set on the given spans of slots (a single slot is the span {s, s}).
template <size_t N>
constexpr std::array<bool, N> FlagSpans(std::initializer_list<Span> spans) {
    std::array<bool, N> out{};
    for (const Span& span : spans) {
        if (span.first < 0 || span.last >= static_cast<int>(N) || span.last < span.first)
            throw std::logic_error("span outside the table");
        for (int i = span.first; i <= span.last; ++i) out[static_cast<size_t>(i)] = true;
    }
    return out;
}

}  // namespace Quellin::Global::tables
