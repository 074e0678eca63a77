#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {
std::atomic<long> gAllocations{0};
}

long testsupport::HeapAllocations() {
    return gAllocations.load();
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

// In every program that links the counter: it does count (else "nothing allocated" would hold vacuously).
TEST(AllocationCounter, CountsTheProgramsHeapAllocations) {
    const long before = testsupport::HeapAllocations();
    std::string longer(100, 'x');
    asm volatile("" : : "r"(longer.data()) : "memory");  // keep the allocation
    EXPECT_GT(testsupport::HeapAllocations(), before);
}
