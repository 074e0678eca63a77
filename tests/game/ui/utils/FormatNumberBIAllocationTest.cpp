// The amount label is drawn for every visible amount on every income tick: it must not touch the heap
// beyond a string short enough to live inside std::string itself.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "game/ui/utils/Utils.h"

namespace {
std::atomic<long> gAllocations{0};
}

// The replacements below pair malloc with free by design; GCC cannot see that through inlining.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

TEST(Utils, FormatNumberBIAllocatesNothingForAmountsWithinTheUnitTable) {
    using Quellin::util::Utils;
    const std::string texts[] = {"0",
                                 "999",
                                 "1234567",
                                 "18446744073709551615",
                                 "-123456789012345678901234567",
                                 "999999" + std::string(150, '9')};
    for (const std::string& text : texts) {
        const T_BigInteger value(text, 10);
        const long before = gAllocations.load();
        const std::string label = Utils::formatNumberBI(value);
        EXPECT_EQ(gAllocations.load(), before) << text << " -> " << label;
    }
}
