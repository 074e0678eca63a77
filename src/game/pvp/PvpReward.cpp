#include "game/pvp/PvpReward.h"

#include <algorithm>

#include "core/state/GLOBAL.h"
#include "engine/files/Preferences.h"
#include "game/calls/SaveCalls.h"

namespace Prj::Pvp {

using Quellin::Global::GLOBAL;

namespace {
// Seconds from here fit the 32-bit preference until 2088.
const core::DateTime kEpoch = core::DateTime::FromCivil(2020, 1, 1);

int64_t SecondsFromEpoch(core::DateTime t) {
    return static_cast<int64_t>(t.TotalSecondsSince(kEpoch));
}
}  // namespace

int64_t PvpReward::SecondsLeft(core::DateTime now) {
    const int64_t due = engine::Preferences::Default().GetInt(kPrefKey, 0);
    const int64_t left = due - SecondsFromEpoch(now);
    // More than a rest away: the clock was set back; the rest counts as over rather than growing.
    if (left > kRestSeconds) return 0;
    return std::max<int64_t>(left, 0);
}

int PvpReward::Grant(bool won, core::DateTime now) {
    if (SecondsLeft(now) > 0) return 0;
    const int jewels = won ? kWinJewel : kPlayJewel;
    GLOBAL::iJewel += jewels;
    Prj::Calls::Save::SaveJewel();
    engine::Preferences::Default().SetInt(kPrefKey, static_cast<int>(SecondsFromEpoch(now) + kRestSeconds));
    return jewels;
}

}  // namespace Prj::Pvp
