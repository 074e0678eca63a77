/*
 * Lists the kinds of advert and gives each a fixed name for log messages.
 */
#pragma once
#include <string_view>

namespace Tarvik::Ads {

enum class AdType : int { None = 0, Interstitial = 1, Reward = 2, Banner = 3 };

constexpr std::string_view AdTypeName(AdType type) {
    switch (type) {
        case AdType::None:
            return "None";
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::Reward:
            return "Reward";
        case AdType::Banner:
            return "Banner";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

}  // namespace Tarvik::Ads
