#pragma once
// Recycles coroutine frames by size class, so that a routine that restarts itself every second (the
// income ticks) reuses the memory of its last instance instead of going to the heap. Main thread only.
#include <cstddef>

namespace engine {

class FramePool {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* memory, std::size_t size);
    // Frames handed out and not yet released (tests, benchmarks).
    static std::size_t LiveFrames();
};

}  // namespace engine
