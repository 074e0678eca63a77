#pragma once
// The one source of "now" for every rule of the game (offline reward, calendars, mini-game rest, skill
// catch-up, notifications). The engine installs the system clock at start-up; tests and `--now`
// install a fixed or hand-driven clock. Nothing else reads a clock.
#include <memory>

#include "core/time/DateTime.h"

namespace core {

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime Now() const = 0;

    // The installed source. Before anything is installed, a clock stopped at 2000-01-01 answers, so that
    // a forgotten installation shows up as an obviously wrong date rather than a crash.
    static const WallClock& Current();
    static DateTime CurrentNow() { return Current().Now(); }
    // Installs `clock` (shared, so a test can keep driving it); nullptr restores the default.
    static void Install(std::shared_ptr<const WallClock> clock);
};

// A clock that stands still until it is moved: tests, `--now`, and the headless fast-forward.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(DateTime start) : now_(start) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(int64_t ms) { now_ = now_.AddMilliseconds(ms); }

private:
    DateTime now_;
};

}  // namespace core
