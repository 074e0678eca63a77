/*
 * Update adds up play time and raises the two record balances on each frame, all in GLOBAL; Text
 * turns these and the counters kept elsewhere into the card's lines.
 */
#include "game/ui/PlayStats.h"

#include <limits>
#include <numeric>

#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "game/ui/utils/Utils.h"

namespace Prj::UI {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::util::Utils;

void PlayStats::Update() {
    // Unscaled time, so changing the game's time scale does not alter the play time.
    partSecond_ += engine().clock().unscaledDeltaTime();
    if (partSecond_ >= 1.0f) {
        // A total of 2.3 s adds 2 and carries 0.3 into the next frame.
        const int whole = static_cast<int>(partSecond_);
        partSecond_ -= static_cast<float>(whole);
        // Compared by subtraction because the sum itself could overflow; at the limit the counter
        // simply stays put.
        if (GLOBAL::iStatPlaySeconds <= std::numeric_limits<int32_t>::max() - whole)
            GLOBAL::iStatPlaySeconds += whole;
    }
    if (GLOBAL::fStatTopEnergy < GLOBAL::fEnergy) GLOBAL::fStatTopEnergy = GLOBAL::fEnergy;
    if (GLOBAL::fStatTopMoney < GLOBAL::fMoney) GLOBAL::fStatTopMoney = GLOBAL::fMoney;
}

std::string PlayStats::Text() {
    const int64_t s = GLOBAL::iStatPlaySeconds;
    // 11100 s gives 3 h, and 185 % 60 leaves 5 min.
    const std::string played =
        std::to_string(s / 3600) + " h " + Utils::formatNumber4(static_cast<float>(s / 60 % 60)) + " min";
    const auto& taps = GLOBAL::AchiveData[Idx(DEFINE::ACHIVEMENT::TAPCNT)];
    // The 64-bit start value makes the whole sum 64-bit. A level counts the tiers claimed.
    const int64_t claimed = std::accumulate(GLOBAL::AchiveLv.begin(), GLOBAL::AchiveLv.end(), int64_t{0});
    return "Play time: " + played + "\nTaps: " + Utils::formatNumberBI(taps) +
           "\nFevers: " + std::to_string(GLOBAL::iStatFevers) +
           "\nPurchases: " + std::to_string(GLOBAL::iStatPurchases) +
           "\nHighest energy: " + Utils::formatNumberBI(GLOBAL::fStatTopEnergy) +
           "\nHighest money: " + Utils::formatNumberBI(GLOBAL::fStatTopMoney) +
           "\nMini-games played: " + std::to_string(GLOBAL::iStatMinigames) +
           "\nPvP matches played: " + std::to_string(GLOBAL::iStatMatches) +
           "\nAchievements claimed: " + std::to_string(claimed);
}

}  // namespace Prj::UI
