#pragma once
// Runs the routines of every host behaviour. Times are integer microseconds of the engine clock, so a
// headless run with exact frame times is exactly repeatable. Slots are reused; in steady state nothing
// is allocated (a routine's name allocates only when longer than the small-string buffer).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Behaviour;
class Clock;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs `routine` up to its first wait. Returns a null handle when it ended at once.
    RoutineHandle Start(const Behaviour* host, std::string_view name, Routine routine);
    void Stop(RoutineHandle handle);
    void Stop(const Behaviour* host, std::string_view name);  // every routine of that name on that host
    void StopAll(const Behaviour* host);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const { return liveCount_; }
    size_t RunningCount(const Behaviour* host) const;

    // Frame stages, called by the engine in this order each frame.
    void ResumeFixedStep();   // after each fixed step
    void ResumeFrame();       // after Update: time waits that are due, and NextFrame
    void ResumeEndOfFrame();  // at the end of the frame

    // Called from the awaitables.
    void SetWait(uint32_t slot, WaitKind kind, float seconds);
    void MarkFinished(uint32_t slot);
    void SetLeaf(uint32_t slot, std::coroutine_handle<> leaf);

private:
    struct Entry {
        std::coroutine_handle<> root;  // owned frame
        std::coroutine_handle<> leaf;  // innermost nested routine, the one to resume
        const Behaviour* host = nullptr;
        std::string name;
        int64_t due = 0;         // on the time line of `wait`
        int64_t baseScaled = 0;  // the due time of the last resume, on each time line
        int64_t baseReal = 0;
        uint64_t waitSerial = 0;  // stage in which the wait was set; never resumed in that same stage
        uint64_t lastResumeFrame = UINT64_MAX;
        uint32_t generation = 0;
        WaitKind wait = WaitKind::None;
        bool inUse = false;
        bool running = false;
        bool finished = false;
        bool stopRequested = false;
    };

    void Resume(uint32_t slot);
    void Release(uint32_t slot);
    void RequestStop(uint32_t slot);
    template <class Pred>
    void ResumeWhere(Pred pred);

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::vector<uint32_t> free_;
    size_t liveCount_ = 0;
    uint64_t serial_ = 1;
    uint32_t currentSlot_ = UINT32_MAX;  // the routine being resumed, for the due-time base
};

}  // namespace engine
