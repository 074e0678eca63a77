#pragma once
// The advertising service for runs without the ad mediation SDK: always available and ready, and every
// show of a registered placement answers success at once. An unregistered id answers (false, null).
#include <map>
#include <memory>
#include <string>

#include "services/ads/IAdvertisementsService.h"

namespace Tarvik::Ads {

class MockUpAdvertisementService final : public IAdvertisementsService {
public:
    void Initialize() override {}
    bool IsAvailable() const override { return true; }
    bool IsAdReady(int /*adEventId*/) const override { return true; }
    void Register(int adEventId, AdType adsType, const std::string& adUnit) override;
    void Show(int adEventId, AdResultCallback resultCallback) override;
    void CloseBanner() override {}
    bool IsBannerShowing() const override { return true; }
    AdType GetAdType(int adEventId) const override;
    core::Vector2 GetBannerSize() const override { return {0.0f, 0.0f}; }
    core::DateTime GetWatchedTime(int adEventId) const override;

    // The placement registered for the id, nullptr when none.
    IAdvertisement* Find(int adEventId) const;

private:
    std::map<int, std::unique_ptr<IAdvertisement>> _adsTable;
};

}  // namespace Tarvik::Ads
