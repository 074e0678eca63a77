/*
 * Connects the SDK's interstitial notifications to the shared full-screen handlers: a hidden ad
 * counts as success, a failed display as failure, and the error codes are dropped.
 */
#include "services/ads/AppLovinMaxInterstitialAds.h"

namespace Tarvik::Ads {

void AppLovinMaxInterstitialAds::Subscribe() {
    auto& n = sdk_.Notifications();
    n.InterstitialHidden.Subscribe([this](const std::string& unit) { OnFinished(unit, true); });
    n.InterstitialFailedToDisplay.Subscribe(
        [this](const std::string& unit, int) { OnFinished(unit, false); });
    n.InterstitialLoaded.Subscribe([this](const std::string& unit) { OnLoaded(unit); });
    n.InterstitialLoadFailed.Subscribe([this](const std::string& unit, int) { OnLoadFailed(unit); });
}

}  // namespace Tarvik::Ads
