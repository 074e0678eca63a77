/*
 * Keeps one mock placement per ad event id in a map that owns it: Register fills the map, and Show
 * and GetAdType look ids up through Find. Show answers the callback itself, before returning,
 * instead of going through the placement's own Show.
 */
#include "services/ads/MockUpAdvertisementService.h"

#include "core/log/Log.h"
#include "core/time/WallClock.h"
#include "services/ads/MockUpAdvertisement.h"

namespace Tarvik::Ads {

void MockUpAdvertisementService::Register(int adEventId, AdType adsType, const std::string& adUnit) {
    if (_adsTable.contains(adEventId)) return;
    std::unique_ptr<IAdvertisement> ad;
    switch (adsType) {
        case AdType::Interstitial:
            ad = std::make_unique<MockUpInterstitialAdvertisement>();
            break;
        case AdType::Reward:
            ad = std::make_unique<MockUpRewardAdvertisement>();
            break;
        case AdType::Banner:
            ad = std::make_unique<MockUpBannerAdvertisement>();
            break;
        case AdType::None:
            break;
    }
    // Still null for None, so nothing is stored and the id stays free for a later Register with a
    // real type.
    if (!ad) {
        core::Log::Error("There is no type for " + std::string(AdTypeName(adsType)) +
                         "!\nadUnit : " + adUnit);
        return;
    }
    ad->Initialize(adEventId, adsType, adUnit);
    _adsTable.emplace(adEventId, std::move(ad));
}

// The pointer is borrowed: the table keeps ownership, and since entries are never erased it stays
// valid for the life of the service.
IAdvertisement* MockUpAdvertisementService::Find(int adEventId) const {
    auto it = _adsTable.find(adEventId);
    return it == _adsTable.end() ? nullptr : it->second.get();
}

void MockUpAdvertisementService::Show(int adEventId, AdResultCallback resultCallback) {
    IAdvertisement* ad = Find(adEventId);
    if (!resultCallback) return;
    if (ad)
        resultCallback(true, ad);
    else
        resultCallback(false, nullptr);
}

AdType MockUpAdvertisementService::GetAdType(int adEventId) const {
    IAdvertisement* ad = Find(adEventId);
    return ad ? ad->AdType() : AdType::None;
}

core::DateTime MockUpAdvertisementService::GetWatchedTime(int /*adEventId*/) const {
    return core::WallClock::CurrentNow();
}

}  // namespace Tarvik::Ads
