#pragma once
// The mock-up placements: they keep their identity, are always ready, never running, and answer every
// show with success at once. The three kinds differ only in the placement type they stand for.
#include <string>

#include "services/ads/IAdvertisement.h"

namespace Tarvik::Ads {

class MockUpAdvertisement : public IAdvertisement {
public:
    int AdEventId() const override { return adEventId_; }
    Tarvik::Ads::AdType AdType() const override { return adType_; }
    const std::string& AdUnitId() const override { return adUnitId_; }
    void Initialize(int adEventId, Tarvik::Ads::AdType adType, std::string adUnit) override;
    void Show(AdResultCallback resultCallback) override;
    bool IsAdReady() const override { return true; }
    void Close() override {}
    bool IsRunning() const override { return false; }
    core::DateTime GetWatchedTime() const override;

private:
    int adEventId_ = -1;
    Tarvik::Ads::AdType adType_ = Tarvik::Ads::AdType::None;
    std::string adUnitId_;
};

class MockUpInterstitialAdvertisement final : public MockUpAdvertisement {};
class MockUpRewardAdvertisement final : public MockUpAdvertisement {};
class MockUpBannerAdvertisement final : public MockUpAdvertisement {};

}  // namespace Tarvik::Ads
