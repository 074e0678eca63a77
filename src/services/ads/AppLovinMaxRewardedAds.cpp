#include "services/ads/AppLovinMaxRewardedAds.h"

namespace Tarvik::Ads {

void AppLovinMaxRewardedAds::Subscribe() {
    auto& n = sdk_.Notifications();
    // The label and amount the SDK passes are not used: each caller knows its own reward.
    n.RewardedReceivedReward.Subscribe(
        [this](const std::string& unit, const std::string&, int) { OnFinished(unit, true); });
    n.RewardedHidden.Subscribe([this](const std::string& unit) { OnFinished(unit, false); });
    n.RewardedFailedToDisplay.Subscribe([this](const std::string& unit, int) { OnFinished(unit, false); });
    n.RewardedLoaded.Subscribe([this](const std::string& unit) { OnLoaded(unit); });
    n.RewardedLoadFailed.Subscribe([this](const std::string& unit, int) { OnLoadFailed(unit); });
}

}  // namespace Tarvik::Ads
