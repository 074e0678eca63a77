#pragma once
// One service holding every ad placement of the game, keyed by the caller's ad event id.
#include <string>

#include "core/state/Vector2.h"
#include "core/time/DateTime.h"
#include "services/ads/IAdvertisement.h"

namespace Tarvik::Ads {

class IAdvertisementsService {
public:
    virtual ~IAdvertisementsService() = default;

    virtual void Initialize() = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool IsAdReady(int adEventId) const = 0;
    // Skips an id already registered; an unknown type logs and registers nothing.
    virtual void Register(int adEventId, AdType adsType, const std::string& adUnit) = 0;
    virtual void Show(int adEventId, AdResultCallback resultCallback) = 0;
    virtual void CloseBanner() = 0;
    virtual bool IsBannerShowing() const = 0;
    virtual AdType GetAdType(int adEventId) const = 0;
    virtual core::Vector2 GetBannerSize() const = 0;  // (width, height)
    virtual core::DateTime GetWatchedTime(int adEventId) const = 0;
};

}  // namespace Tarvik::Ads
