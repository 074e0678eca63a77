#pragma once
// What the three SDK-backed placements share: identity, the SDK, the routine host of the reload waits,
// the count of consecutive failed loads, and a token so that a wait outliving its placement loads
// nothing.
#include <memory>
#include <string>

#include "services/ads/IAdvertisement.h"
#include "services/ads/IMediationSdk.h"

namespace Tarvik::Util {
class ICoroutineManager;
}

namespace Tarvik::Ads {

class AppLovinMaxAdvertisement : public IAdvertisement {
public:
    AppLovinMaxAdvertisement(IMediationSdk& sdk, Tarvik::Util::ICoroutineManager* coroutineManager);

    int AdEventId() const override { return adEventId_; }
    Tarvik::Ads::AdType AdType() const override { return adType_; }
    const std::string& AdUnitId() const override { return adUnitId_; }
    int RetryAttempt() const { return _retryAttempt; }

protected:
    void SetIdentity(int adEventId, Tarvik::Ads::AdType adType, std::string adUnit);
    // Waits `seconds` on the routine host, then Load(). Without a host it loads at once.
    void ReloadAfter(int seconds);
    virtual void Load() = 0;
    bool IsOwnUnit(const std::string& unit) const { return unit == adUnitId_; }

    IMediationSdk& sdk_;
    Tarvik::Util::ICoroutineManager* _coroutineManager;
    int _retryAttempt = 0;

private:
    int adEventId_ = -1;
    Tarvik::Ads::AdType adType_ = Tarvik::Ads::AdType::None;
    std::string adUnitId_;
    std::shared_ptr<AppLovinMaxAdvertisement*> alive_;
};

}  // namespace Tarvik::Ads
