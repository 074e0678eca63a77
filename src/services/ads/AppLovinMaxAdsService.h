#pragma once
// The advertising service on the ad mediation SDK (IMediationSdk): one placement per registered ad
// event id, made by type and kept for the service's life. Only the banner gets the event bus.
// The SDK key is handed to the SDK and never logged.
#include <map>
#include <memory>
#include <string>

#include "services/ads/IAdvertisementsService.h"
#include "services/ads/IMediationSdk.h"

namespace Tarvik::Util {
class ICoroutineManager;
}
namespace Tarvik::Event {
class IEventMgr;
}

namespace Tarvik::Ads {

class AppLovinMaxAdsService final : public IAdvertisementsService {
public:
    AppLovinMaxAdsService(std::shared_ptr<IMediationSdk> sdk, std::string sdkKey,
                          Tarvik::Util::ICoroutineManager* coroutineManager,
                          Tarvik::Event::IEventMgr* eventMgr);

    void Initialize() override;
    bool IsAvailable() const override { return sdk_->IsInitialized(); }
    bool IsAdReady(int adEventId) const override;
    // An empty unit or an id already registered registers nothing.
    void Register(int adEventId, AdType adsType, const std::string& adUnit) override;
    void Show(int adEventId, AdResultCallback resultCallback) override;
    void CloseBanner() override;
    bool IsBannerShowing() const override;
    AdType GetAdType(int adEventId) const override;
    core::Vector2 GetBannerSize() const override;
    core::DateTime GetWatchedTime(int adEventId) const override;

    IAdvertisement* Find(int adEventId) const;
    IMediationSdk& sdk() const { return *sdk_; }

private:
    std::shared_ptr<IMediationSdk> sdk_;
    std::string SdkKey;
    Tarvik::Util::ICoroutineManager* _coroutineManager;
    Tarvik::Event::IEventMgr* _eventMgr;
    std::map<int, std::unique_ptr<IAdvertisement>> _adsTable;
};

}  // namespace Tarvik::Ads
