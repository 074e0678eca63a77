#pragma once
// The interstitial placement: answers true once the player closes the ad, false when it cannot be
// shown; retries a failed load after 2 × n seconds without an upper bound.
#include "services/ads/AppLovinMaxFullScreenAds.h"

namespace Tarvik::Ads {

class AppLovinMaxInterstitialAds final : public AppLovinMaxFullScreenAds {
public:
    using AppLovinMaxFullScreenAds::AppLovinMaxFullScreenAds;

private:
    void Subscribe() override;
    void Load() override { sdk_.LoadInterstitial(AdUnitId()); }
    bool SdkIsReady() const override { return sdk_.IsInterstitialReady(AdUnitId()); }
    void SdkShow() override { sdk_.ShowInterstitial(AdUnitId()); }
    int MaxBackoffSteps() const override { return 0; }
};

}  // namespace Tarvik::Ads
