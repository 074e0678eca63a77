/*
 * Drives each routine through a slot in entries_, from Start through Resume to Release. A stage
 * function picks the entries whose wait is over, moves their base times and resumes their leaf;
 * the routine then sets its next wait through SetWait or ends through MarkFinished. Ending or
 * being stopped while running only sets a flag, and Resume frees the slot afterwards. Each release
 * raises the slot's generation, so that older handles no longer match once the slot is reused.
 */
#include "engine/routine/RoutineScheduler.h"

#include <cassert>

#include "engine/time/Clock.h"

namespace engine {

RoutineScheduler::RoutineScheduler(const Clock& clock) : clock_(clock) {
    entries_.reserve(64);
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(const Behaviour* host, std::string_view name, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[slot];
    e.root = h;
    e.leaf = h;
    e.host = host;
    e.name.assign(name);
    e.wait = WaitKind::None;
    e.inUse = true;
    e.running = false;
    e.finished = false;
    e.stopRequested = false;
    // The start counts as this frame's resume, so a time wait that is due at once, such as
    // WaitForSeconds(0), still holds until a later frame.
    e.lastResumeFrame = clock_.frameCount();
    // Started from a resumed routine: its waits count from that routine's due time, so a routine that
    // restarts itself keeps the beat. Otherwise from now.
    if (currentSlot_ != UINT32_MAX && entries_[currentSlot_].inUse) {
        e.baseScaled = entries_[currentSlot_].baseScaled;
        e.baseReal = entries_[currentSlot_].baseReal;
    } else {
        e.baseScaled = clock_.ScaledMicros();
        e.baseReal = clock_.RealMicros();
    }
    ++liveCount_;
    // Must be set before the first resume, because the awaitables find the scheduler and slot
    // through the promise.
    h.promise().scheduler = this;
    h.promise().slot = slot;
    RoutineHandle handle{slot, e.generation};
    Resume(slot);
    return IsRunning(handle) ? handle : RoutineHandle{};
}

void RoutineScheduler::Resume(uint32_t slot) {
    // Resumes can nest, since a running routine may start another; the outer slot is put back
    // afterwards so that later starts take their base from the right routine.
    uint32_t saved = currentSlot_;
    currentSlot_ = slot;
    entries_[slot].running = true;
    entries_[slot].wait = WaitKind::None;
    std::coroutine_handle<> leaf = entries_[slot].leaf;
    leaf.resume();
    // entries_ may have grown while the routine ran: index again.
    Entry& e = entries_[slot];
    e.running = false;
    currentSlot_ = saved;
    if (e.finished || e.stopRequested) Release(slot);
}

void RoutineScheduler::Release(uint32_t slot) {
    Entry& e = entries_[slot];
    if (!e.inUse) return;
    // Copied out because the entry is cleared, and its slot offered for reuse, before the frame is
    // destroyed. Destroying the root also frees nested routines awaited as temporaries, as those
    // live in their parent's frame.
    std::coroutine_handle<> root = e.root;
    e.inUse = false;
    e.root = {};
    e.leaf = {};
    e.host = nullptr;
    e.name.clear();
    e.wait = WaitKind::None;
    ++e.generation;
    --liveCount_;
    free_.push_back(slot);
    // Destroying the frame runs the routine's destructors, which may start or stop routines.
    if (root) root.destroy();
}

void RoutineScheduler::RequestStop(uint32_t slot) {
    Entry& e = entries_[slot];
    if (!e.inUse) return;
    // A coroutine may be destroyed only while suspended, so a routine that stops itself, or is
    // stopped by something it called, has to run on to its next suspension.
    if (e.running) {
        e.stopRequested = true;  // freed when it suspends
        return;
    }
    Release(slot);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    RequestStop(handle.slot);
}

void RoutineScheduler::Stop(const Behaviour* host, std::string_view name) {
    for (uint32_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].inUse && entries_[i].host == host && entries_[i].name == name) RequestStop(i);
}

void RoutineScheduler::StopAll(const Behaviour* host) {
    for (uint32_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].inUse && entries_[i].host == host) RequestStop(i);
}

void RoutineScheduler::StopEverything() {
    for (uint32_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].inUse) RequestStop(i);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.IsNull() || handle.slot >= entries_.size()) return false;
    const Entry& e = entries_[handle.slot];
    // A routine with a pending stop already counts as ended, although its frame still exists.
    return e.inUse && e.generation == handle.generation && !e.finished && !e.stopRequested;
}

// Leaves out entries that are waiting to be freed, which liveCount_ still includes.
size_t RoutineScheduler::RunningCount(const Behaviour* host) const {
    size_t n = 0;
    for (const Entry& e : entries_)
        if (e.inUse && e.host == host && !e.finished && !e.stopRequested) ++n;
    return n;
}

void RoutineScheduler::SetWait(uint32_t slot, WaitKind kind, float seconds) {
    assert(slot < entries_.size() && entries_[slot].inUse);
    Entry& e = entries_[slot];
    e.wait = kind;
    e.waitSerial = serial_;
    // Zero, negative and NaN waits all become 0. The due time counts from the base, not from the
    // current time: a base of 5000000 and 0.5 seconds give 5500000, however late the routine was
    // resumed.
    int64_t micros = Clock::ToMicros(seconds > 0 ? seconds : 0);
    if (kind == WaitKind::Scaled) e.due = e.baseScaled + micros;
    if (kind == WaitKind::Realtime) e.due = e.baseReal + micros;
}

void RoutineScheduler::MarkFinished(uint32_t slot) {
    if (slot < entries_.size()) entries_[slot].finished = true;
}

void RoutineScheduler::SetLeaf(uint32_t slot, std::coroutine_handle<> leaf) {
    if (slot < entries_.size()) entries_[slot].leaf = leaf;
}

template <class Pred>
void RoutineScheduler::ResumeWhere(Pred pred) {
    // SetWait stamps each wait with the current serial. In stage 8 a wait stamped 7 may resume,
    // while one set during the stage is stamped 8 and has to hold until a later stage, which keeps
    // a routine from being resumed twice in one pass.
    uint64_t stage = ++serial_;
    // Routines started during this stage sit beyond `count` or carry this stage's serial: not resumed now.
    size_t count = entries_.size();
    for (uint32_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.inUse || e.running || e.finished || e.stopRequested || e.waitSerial >= stage) continue;
        // The predicate also moves the entry's base times, so it is asked last and a match is
        // resumed straight away.
        if (!pred(e)) continue;
        Resume(i);
    }
}

void RoutineScheduler::ResumeFixedStep() {
    ResumeWhere([&](Entry& e) {
        if (e.wait != WaitKind::FixedUpdate) return false;
        // This wait has no due time, so the next one counts from the current time on both time
        // lines.
        e.baseScaled = clock_.ScaledMicros();
        e.baseReal = clock_.RealMicros();
        return true;
    });
}

void RoutineScheduler::ResumeFrame() {
    const uint64_t frame = clock_.frameCount();
    const int64_t scaled = clock_.ScaledMicros(), real = clock_.RealMicros();
    ResumeWhere([&](Entry& e) {
        switch (e.wait) {
            case WaitKind::NextFrame:
                e.baseScaled = scaled;
                e.baseReal = real;
                break;
            case WaitKind::Scaled:
                // After a long frame several short waits may be overdue. One is resumed per frame,
                // and the routine catches up over the following frames.
                if (e.due > scaled || e.lastResumeFrame == frame) return false;
                // A wait due at 3000000 but resumed at 3010000 leaves the base at 3000000, so a
                // following one-second wait ends at 4000000 and the lateness does not add up. The
                // other time line has no due time here and takes the current time.
                e.baseScaled = e.due;
                e.baseReal = real;
                break;
            case WaitKind::Realtime:
                if (e.due > real || e.lastResumeFrame == frame) return false;
                e.baseReal = e.due;
                e.baseScaled = scaled;
                break;
            default:
                return false;
        }
        e.lastResumeFrame = frame;
        return true;
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere([&](Entry& e) {
        if (e.wait != WaitKind::EndOfFrame) return false;
        e.baseScaled = clock_.ScaledMicros();
        e.baseReal = clock_.RealMicros();
        return true;
    });
}

}  // namespace engine
