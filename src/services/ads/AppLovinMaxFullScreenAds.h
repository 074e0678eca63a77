#pragma once
// What the interstitial and rewarded placements share: loading at registration, showing only when
// ready and not running, answering the pending caller exactly once, loading the next ad after each
// show, and the reload back-off after a failed load (2 × n seconds, n capped by the kind).
#include "core/time/DateTime.h"
#include "services/ads/AppLovinMaxAdvertisement.h"

namespace Tarvik::Ads {

class AppLovinMaxFullScreenAds : public AppLovinMaxAdvertisement {
public:
    using AppLovinMaxAdvertisement::AppLovinMaxAdvertisement;

    void Initialize(int adEventId, Tarvik::Ads::AdType adType, std::string adUnit) override;
    void Show(AdResultCallback resultCallback) override;
    bool IsAdReady() const override;
    // Only the banner can be closed: a usage error here.
    void Close() override;
    bool IsRunning() const override { return _isRunning; }
    core::DateTime GetWatchedTime() const override { return _watchedTime; }

protected:
    virtual void Subscribe() = 0;
    virtual bool SdkIsReady() const = 0;
    virtual void SdkShow() = 0;
    // Upper bound of n in the 2 × n second back-off; 0: none.
    virtual int MaxBackoffSteps() const = 0;

    // Handlers of the SDK's notifications, for the kinds to subscribe.
    void OnLoaded(const std::string& unit);
    void OnLoadFailed(const std::string& unit);
    // The ad is gone from the screen: answers a still pending caller with `success`, then loads.
    void OnFinished(const std::string& unit, bool success);

private:
    bool _initialized = false;
    bool _isRunning = false;
    core::DateTime _watchedTime;
    AdResultCallback _resultEvent;
};

}  // namespace Tarvik::Ads
