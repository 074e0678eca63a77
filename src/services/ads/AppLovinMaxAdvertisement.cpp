/*
 * Holds what identifies a placement and puts its delayed reloads on the coroutine host. The
 * routine carries a weak reference to the placement's token, so destroying the placement, which
 * drops the token, makes a pending wait end without a load.
 */
#include "services/ads/AppLovinMaxAdvertisement.h"

#include "sdk/util/ICoroutineManager.h"

namespace Tarvik::Ads {

namespace {

// Parameters, not captures: they live in the routine's frame.
engine::Routine LoadAfter(std::weak_ptr<AppLovinMaxAdvertisement*> placement, int seconds,
                          void (*load)(AppLovinMaxAdvertisement*)) {
    co_await engine::WaitForSeconds(static_cast<float>(seconds));
    if (auto alive = placement.lock()) load(*alive);
}

}  // namespace

AppLovinMaxAdvertisement::AppLovinMaxAdvertisement(IMediationSdk& sdk,
                                                   Tarvik::Util::ICoroutineManager* coroutineManager)
    : sdk_(sdk),
      _coroutineManager(coroutineManager),
      alive_(std::make_shared<AppLovinMaxAdvertisement*>(this)) {}

void AppLovinMaxAdvertisement::SetIdentity(int adEventId, Tarvik::Ads::AdType adType, std::string adUnit) {
    adEventId_ = adEventId;
    adType_ = adType;
    adUnitId_ = std::move(adUnit);
}

void AppLovinMaxAdvertisement::ReloadAfter(int seconds) {
    if (!_coroutineManager) {
        Load();
        return;
    }
    // The lambda captures nothing, so it converts to LoadAfter's function pointer; written inside
    // a member, it may call the protected Load().
    _coroutineManager->Coroutine(LoadAfter(alive_, seconds, [](AppLovinMaxAdvertisement* p) { p->Load(); }));
}

}  // namespace Tarvik::Ads
