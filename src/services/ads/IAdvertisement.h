#pragma once
// One ad placement: identity, readiness, showing with a result callback.
#include <functional>
#include <string>

#include "core/time/DateTime.h"
#include "services/ads/AdType.h"

namespace Tarvik::Ads {

class IAdvertisement;

// (success, placement); the placement is null when none was found.
using AdResultCallback = std::function<void(bool success, IAdvertisement* ad)>;

class IAdvertisement {
public:
    virtual ~IAdvertisement() = default;

    virtual int AdEventId() const = 0;
    virtual Tarvik::Ads::AdType AdType() const = 0;
    virtual const std::string& AdUnitId() const = 0;
    virtual void Initialize(int adEventId, Tarvik::Ads::AdType adType, std::string adUnit) = 0;
    virtual void Show(AdResultCallback resultCallback) = 0;
    virtual bool IsAdReady() const = 0;
    virtual void Close() = 0;
    virtual bool IsRunning() const = 0;
    virtual core::DateTime GetWatchedTime() const = 0;
};

}  // namespace Tarvik::Ads
