/*
 * Drives the banner through three flags: wanted on screen, load in progress, loaded. Show either
 * displays a loaded banner or starts a load, and the load notification subscribed in Initialize
 * then finishes the job through ShowBanner. Showing and closing are announced on the event bus
 * when there is one.
 */
#include "services/ads/AppLovinMaxBannerAds.h"

#include "core/time/WallClock.h"
#include "sdk/event/BannerEvents.h"
#include "sdk/event/IEventMgr.h"

namespace Tarvik::Ads {

AppLovinMaxBannerAds::AppLovinMaxBannerAds(IMediationSdk& sdk,
                                           Tarvik::Util::ICoroutineManager* coroutineManager,
                                           Tarvik::Event::IEventMgr* eventMgr)
    : AppLovinMaxAdvertisement(sdk, coroutineManager), _eventMgr(eventMgr) {}

void AppLovinMaxBannerAds::Initialize(int adEventId, Tarvik::Ads::AdType adType, std::string adUnit) {
    SetIdentity(adEventId, adType, std::move(adUnit));
    auto& n = sdk_.Notifications();
    n.BannerLoaded.Subscribe([this](const std::string& unit) {
        if (!IsOwnUnit(unit)) return;
        _retryAttempt = 0;
        _isLoading = false;
        _isLoaded = true;
        ShowBanner();
    });
    n.BannerLoadFailed.Subscribe([this](const std::string& unit, int) {
        if (!IsOwnUnit(unit)) return;
        _isLoading = false;
        // The count goes up first, so the first failure waits 2 seconds and the third 6.
        ++_retryAttempt;
        ReloadAfter(2 * _retryAttempt);
    });
}

void AppLovinMaxBannerAds::Load() {
    _isLoading = true;
    sdk_.CreateBanner(AdUnitId());
    sdk_.SetBannerBackgroundColor(AdUnitId(), 0xFFFFFFFFu);
}

void AppLovinMaxBannerAds::ShowBanner() {
    if (_isRunning) {
        sdk_.ShowBanner(AdUnitId());
        if (_eventMgr) _eventMgr->Fire(Tarvik::Event::ShowBannerEvent{});
    } else {
        // Closed while it was loading.
        sdk_.HideBanner(AdUnitId());
    }
}

void AppLovinMaxBannerAds::Show(AdResultCallback /*resultCallback*/) {
    // A failed load clears _isLoading but leaves _isRunning set, so a second Show during the retry
    // wait starts no parallel load.
    if (_isLoading || _isRunning) return;
    _isRunning = true;
    if (_isLoaded)
        ShowBanner();
    else
        Load();
}

void AppLovinMaxBannerAds::Close() {
    _isRunning = false;
    sdk_.HideBanner(AdUnitId());
    if (_eventMgr) _eventMgr->Fire(Tarvik::Event::HideBannerEvent{});
}

core::DateTime AppLovinMaxBannerAds::GetWatchedTime() const {
    return core::WallClock::CurrentNow();
}

}  // namespace Tarvik::Ads
