#pragma once
// The banner placement: loads when first shown, shows once loaded if it is still wanted, and retries a
// failed load after 2 × n seconds (n = consecutive failures, no upper bound). Its Show never answers.
#include "services/ads/AppLovinMaxAdvertisement.h"

namespace Tarvik::Event {
class IEventMgr;
}

namespace Tarvik::Ads {

class AppLovinMaxBannerAds final : public AppLovinMaxAdvertisement {
public:
    AppLovinMaxBannerAds(IMediationSdk& sdk, Tarvik::Util::ICoroutineManager* coroutineManager,
                         Tarvik::Event::IEventMgr* eventMgr);

    void Initialize(int adEventId, Tarvik::Ads::AdType adType, std::string adUnit) override;
    void Show(AdResultCallback resultCallback) override;
    bool IsAdReady() const override { return _isLoaded; }
    void Close() override;
    bool IsRunning() const override { return _isRunning; }
    core::DateTime GetWatchedTime() const override;
    bool IsLoading() const { return _isLoading; }

private:
    void Load() override;
    void ShowBanner();

    Tarvik::Event::IEventMgr* _eventMgr;
    bool _isRunning = false;
    bool _isLoading = false;
    bool _isLoaded = false;
};

}  // namespace Tarvik::Ads
