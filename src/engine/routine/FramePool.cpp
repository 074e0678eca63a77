/*
 * Keeps released blocks on one free list per size class, where Release pushes and Allocate pops,
 * so both must be given the same size for a block.
 */
#include "engine/routine/FramePool.h"

#include <new>

namespace engine {

namespace {

constexpr std::size_t kClassCount = 6;
constexpr std::size_t kClassSize[kClassCount] = {128, 256, 512, 1024, 2048, 4096};
constexpr std::size_t kMaxKeptPerClass = 256;

struct FreeBlock {
    FreeBlock* next;
};

struct PoolState {
    FreeBlock* head[kClassCount] = {};
    std::size_t kept[kClassCount] = {};
    std::size_t live = 0;
    ~PoolState() {
        for (std::size_t c = 0; c < kClassCount; ++c) {
            while (head[c]) {
                FreeBlock* b = head[c];
                head[c] = b->next;
                ::operator delete(b);
            }
        }
    }
};

PoolState& State() {
    static PoolState state;
    return state;
}

// Picks the smallest class that fits: 300 bytes gives class 2 (512), while 5000 gives -1 and goes
// straight to the heap.
int ClassOf(std::size_t size) {
    for (std::size_t c = 0; c < kClassCount; ++c)
        if (size <= kClassSize[c]) return static_cast<int>(c);
    return -1;
}

}  // namespace

void* FramePool::Allocate(std::size_t size) {
    PoolState& s = State();
    ++s.live;
    int c = ClassOf(size);
    if (c < 0) return ::operator new(size);
    if (FreeBlock* b = s.head[c]) {
        s.head[c] = b->next;
        --s.kept[c];
        return b;
    }
    // Allocates the full class size, not the requested one, so that a later, larger request of the
    // same class fits in the block too.
    return ::operator new(kClassSize[c]);
}

void FramePool::Release(void* memory, std::size_t size) {
    if (!memory) return;
    PoolState& s = State();
    --s.live;
    int c = ClassOf(size);
    if (c < 0 || s.kept[c] >= kMaxKeptPerClass) {
        ::operator delete(memory);
        return;
    }
    // The link is stored in the released block itself, so the lists need no memory of their own.
    auto* b = static_cast<FreeBlock*>(memory);
    b->next = s.head[c];
    s.head[c] = b;
    ++s.kept[c];
}

std::size_t FramePool::LiveFrames() {
    return State().live;
}

}  // namespace engine
