#pragma once
// The rewarded placement: answers true when the reward arrives (even before the ad is hidden), false
// when the ad is closed early or cannot be shown; a failed load waits 2, 4, 6, 8, then 10 seconds.
#include "services/ads/AppLovinMaxFullScreenAds.h"

namespace Tarvik::Ads {

class AppLovinMaxRewardedAds final : public AppLovinMaxFullScreenAds {
public:
    using AppLovinMaxFullScreenAds::AppLovinMaxFullScreenAds;

private:
    void Subscribe() override;
    void Load() override { sdk_.LoadRewardedAd(AdUnitId()); }
    bool SdkIsReady() const override { return sdk_.IsRewardedAdReady(AdUnitId()); }
    void SdkShow() override { sdk_.ShowRewardedAd(AdUnitId()); }
    int MaxBackoffSteps() const override { return 5; }
};

}  // namespace Tarvik::Ads
