/*
 * Connects the coroutine machinery to the scheduler, which knows a whole chain of nested routines
 * by one slot. Awaiting a child makes it the slot's leaf and switches to it. When the child ends,
 * the leaf and control go back to the parent, and the end of the outermost routine marks the slot
 * finished.
 */
#include "engine/routine/Routine.h"

#include <cassert>
#include <exception>
#include <string>

#include "core/log/Log.h"
#include "engine/routine/FramePool.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

void* Routine::promise_type::operator new(std::size_t size) {
    return FramePool::Allocate(size);
}

void Routine::promise_type::operator delete(void* memory, std::size_t size) noexcept {
    FramePool::Release(memory, size);
}

// Returning from here leads to final suspension, so a parent awaiting a failed child carries on as
// if the child had ended normally.
void Routine::promise_type::unhandled_exception() noexcept {
    // A failing routine ends; the game goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        core::Log::Error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        core::Log::Error("routine ended by an exception");
    }
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    promise_type& p = self.promise();
    if (p.parent) {
        // Back to the routine that awaited this one, in the same resume.
        if (p.scheduler) p.scheduler->SetLeaf(p.slot, p.parent);
        return p.parent;
    }
    // Only marks the slot: control is still inside this frame's resume, so the scheduler destroys
    // the frame once that call has returned.
    if (p.scheduler) p.scheduler->MarkFinished(p.slot);
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& pp = parent.promise();
    promise_type& cp = child.promise();
    // The child shares its parent's slot, so the waits it sets land in the same entry.
    cp.scheduler = pp.scheduler;
    cp.slot = pp.slot;
    cp.parent = parent;
    if (pp.scheduler) pp.scheduler->SetLeaf(pp.slot, child);
    return child;
}

namespace detail {
void SetWait(std::coroutine_handle<Routine::promise_type> h, WaitKind kind, float seconds) noexcept {
    Routine::promise_type& p = h.promise();
    assert(p.scheduler && "a routine waits only when started through StartCoroutine");
    p.scheduler->SetWait(p.slot, kind, seconds);
}
}  // namespace detail

}  // namespace engine
