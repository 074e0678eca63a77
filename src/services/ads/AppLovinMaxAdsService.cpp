/*
 * Runs adverts through a mediation SDK, with one placement object per ad event id held in a table.
 * Register creates and initialises the object for the ad's type, and later calls look it up by id
 * and pass the work on. Initialize has to come first, since it gives the SDK its key and starts
 * it.
 */
#include "services/ads/AppLovinMaxAdsService.h"

#include "core/log/Log.h"
#include "core/time/WallClock.h"
#include "services/ads/AppLovinMaxBannerAds.h"
#include "services/ads/AppLovinMaxInterstitialAds.h"
#include "services/ads/AppLovinMaxRewardedAds.h"

namespace Tarvik::Ads {

// The SDK is shared, while the routine host and event bus are plain pointers that this service
// never deletes; they must stay valid for as long as the placements use them.
AppLovinMaxAdsService::AppLovinMaxAdsService(std::shared_ptr<IMediationSdk> sdk, std::string sdkKey,
                                             Tarvik::Util::ICoroutineManager* coroutineManager,
                                             Tarvik::Event::IEventMgr* eventMgr)
    : sdk_(std::move(sdk)),
      SdkKey(std::move(sdkKey)),
      _coroutineManager(coroutineManager),
      _eventMgr(eventMgr) {}

void AppLovinMaxAdsService::Initialize() {
    sdk_->SetSdkKey(SdkKey);
    sdk_->InitializeSdk();
}

// The table keeps ownership; the result is null for an id that was never registered.
IAdvertisement* AppLovinMaxAdsService::Find(int adEventId) const {
    const auto it = _adsTable.find(adEventId);
    return it == _adsTable.end() ? nullptr : it->second.get();
}

bool AppLovinMaxAdsService::IsAdReady(int adEventId) const {
    const IAdvertisement* ad = Find(adEventId);
    return ad && ad->IsAdReady();
}

void AppLovinMaxAdsService::Register(int adEventId, AdType adsType, const std::string& adUnit) {
    // The first registration of an id wins, and an empty ad unit registers nothing, so later
    // queries treat that id as unknown.
    if (adUnit.empty() || _adsTable.contains(adEventId)) return;
    std::unique_ptr<IAdvertisement> ad;
    switch (adsType) {
        case AdType::Interstitial:
            ad = std::make_unique<AppLovinMaxInterstitialAds>(*sdk_, _coroutineManager);
            break;
        case AdType::Reward:
            ad = std::make_unique<AppLovinMaxRewardedAds>(*sdk_, _coroutineManager);
            break;
        case AdType::Banner:
            ad = std::make_unique<AppLovinMaxBannerAds>(*sdk_, _coroutineManager, _eventMgr);
            break;
        case AdType::None:
            break;
    }
    // AdType::None ends up here, and nothing is added to the table.
    if (!ad) {
        core::Log::Error("There is no type for " + std::string(AdTypeName(adsType)) +
                         "!\nadUnit : " + adUnit);
        return;
    }
    ad->Initialize(adEventId, adsType, adUnit);
    _adsTable.emplace(adEventId, std::move(ad));
}

void AppLovinMaxAdsService::Show(int adEventId, AdResultCallback resultCallback) {
    IAdvertisement* ad = Find(adEventId);
    if (sdk_->IsInitialized() && ad) {
        if (ad->IsRunning()) {
            core::Log::Error("Show() / Not Show Ads, Ads is already running.");
            return;
        }
        ad->Show(std::move(resultCallback));
        return;
    }
    // Answers at once with no advertisement when the SDK is not initialised yet or the id is
    // unknown.
    if (resultCallback) resultCallback(false, nullptr);
}

void AppLovinMaxAdsService::CloseBanner() {
    for (auto& [id, ad] : _adsTable)
        if (ad->AdType() == AdType::Banner && ad->IsRunning()) ad->Close();
}

bool AppLovinMaxAdsService::IsBannerShowing() const {
    for (const auto& [id, ad] : _adsTable)
        if (ad->IsRunning()) return true;
    return false;
}

// An unknown id gives None, which AdsMgr treats as not being a banner.
AdType AppLovinMaxAdsService::GetAdType(int adEventId) const {
    const IAdvertisement* ad = Find(adEventId);
    return ad ? ad->AdType() : AdType::None;
}

// The width is 320 on both kinds of device; only the height differs, 180 on a tablet and 100
// elsewhere.
core::Vector2 AppLovinMaxAdsService::GetBannerSize() const {
    return sdk_->IsTablet() ? core::Vector2{320.0f, 180.0f} : core::Vector2{320.0f, 100.0f};
}

core::DateTime AppLovinMaxAdsService::GetWatchedTime(int adEventId) const {
    const IAdvertisement* ad = Find(adEventId);
    // An unknown id reports the current time, as if it had been watched just now.
    return ad ? ad->GetWatchedTime() : core::WallClock::CurrentNow();
}

}  // namespace Tarvik::Ads
