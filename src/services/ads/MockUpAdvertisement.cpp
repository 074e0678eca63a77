/*
 * Stands in for a real ad by answering a show inside the call itself, so the callback runs before
 * Show returns, and an empty callback is skipped.
 */
#include "services/ads/MockUpAdvertisement.h"

#include "core/time/WallClock.h"

namespace Tarvik::Ads {

void MockUpAdvertisement::Initialize(int adEventId, Tarvik::Ads::AdType adType, std::string adUnit) {
    adEventId_ = adEventId;
    adType_ = adType;
    adUnitId_ = std::move(adUnit);
}

void MockUpAdvertisement::Show(AdResultCallback resultCallback) {
    if (resultCallback) resultCallback(true, this);
}

core::DateTime MockUpAdvertisement::GetWatchedTime() const {
    return core::WallClock::CurrentNow();
}

}  // namespace Tarvik::Ads
