#pragma once
// What a finished match pays: kWinJewel jewels for a win, kPlayJewel for playing it out, at most once an
// hour (like a mini-game's rest), so matches of well under a minute cannot be farmed for jewels: an hour
// of PvP pays at most what one mini-game's best result does. The next paid match's time is a stored
// preference (seconds since kEpoch), read against the wall clock.
#include <cstdint>

#include "core/time/DateTime.h"

namespace Prj::Pvp {

class PvpReward {
public:
    static constexpr int kWinJewel = 30;
    static constexpr int kPlayJewel = 5;
    static constexpr int kRestSeconds = 3600;
    static constexpr const char* kPrefKey = "PvpRewardTime";

    // Seconds until a match pays again (0: now).
    static int64_t SecondsLeft(core::DateTime now);
    // Pays the match's jewels into GLOBAL and saves them, when the rest is over; returns what was paid.
    static int Grant(bool won, core::DateTime now);
};

}  // namespace Prj::Pvp
