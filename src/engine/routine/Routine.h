#pragma once
// Routines: C++20 coroutines run by the engine's RoutineScheduler on a host behaviour.
//
//   engine::Routine GameMgr::GetEnergy() {
//       co_await engine::WaitForSeconds(1);   // scaled game time
//       ...
//       StartCoroutine("GetEnergy", GetEnergy());   // the next tick
//   }
//
// A routine runs synchronously from StartCoroutine to its first co_await, then resumes at most once per
// frame. Waits are measured from the due time at which the routine last resumed, so rhythms keep their
// beat whatever the frame rate. `co_await OtherRoutine()` runs a nested routine to its end first.
// The awaitables are plain values (reusable, nothing allocated); frames come from FramePool.
// A lambda used as a routine must not capture: its captures live in the lambda object, which is gone
// long before the routine resumes. Pass what it needs as parameters (they are copied into the frame).
#include <coroutine>
#include <cstddef>
#include <cstdint>

namespace engine {

class RoutineScheduler;

enum class WaitKind : uint8_t { None, Scaled, Realtime, NextFrame, FixedUpdate, EndOfFrame };

// Identifies one started routine; stale once it ends or is stopped.
struct RoutineHandle {
    uint32_t slot = UINT32_MAX;
    uint32_t generation = 0;
    bool IsNull() const { return slot == UINT32_MAX; }
    bool operator==(const RoutineHandle&) const = default;
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        uint32_t slot = UINT32_MAX;
        std::coroutine_handle<promise_type> parent;  // the routine awaiting this one, if nested

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        static void* operator new(std::size_t size);
        static void operator delete(void* memory, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Ownership of the frame passes to the caller (the scheduler).
    Handle Release() noexcept {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    // The frame stays owned by this (temporary) Routine and is freed after the await completes.
    NestedAwaiter operator co_await() && noexcept { return {handle_}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

namespace detail {
void SetWait(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, float seconds) noexcept;
}

// Resumes once this many seconds of scaled game time have passed (time scale 0 holds it).
struct WaitForSeconds {
    float seconds = 0;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        detail::SetWait(h, WaitKind::Scaled, seconds);
    }
    void await_resume() const noexcept {}
};

// Resumes once this many seconds of unscaled time have passed.
struct WaitForSecondsRealtime {
    float seconds = 0;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        detail::SetWait(h, WaitKind::Realtime, seconds);
    }
    void await_resume() const noexcept {}
};

// Resumes in the routine stage of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        detail::SetWait(h, WaitKind::NextFrame, 0);
    }
    void await_resume() const noexcept {}
};

// Resumes after the next fixed (physics) step.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        detail::SetWait(h, WaitKind::FixedUpdate, 0);
    }
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame (after tweens, before destruction and drawing).
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        detail::SetWait(h, WaitKind::EndOfFrame, 0);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
