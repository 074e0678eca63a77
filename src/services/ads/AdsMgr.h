#pragma once
// The game's one entry point for advertising. When its object starts it builds the advertising service,
// registers the three placements of the game and asks for the banner once the service is available;
// ShowAd shows an interstitial or rewarded ad with the music silenced around it, counts watched rewarded
// ads for the achievements, and answers the caller at most once.
//
// The service is a setting (AdsSettings::Service): the SDK-backed service on the desktop's house
// adverts by default, or the mock-up one (every show answers success at once).
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/SceneSingleton.h"
#include "services/ads/AdEventType.h"
#include "services/ads/IAdvertisementsService.h"

namespace engine {
class BehaviourRegistry;
}

namespace Prj::Manager {

class AdsMgr : public engine::SceneSingleton<AdsMgr> {
public:
    using AdEventType = Prj::Ads::AdEventType;

    std::string RewardAdId;
    std::string InterstitialAdId;
    std::string BannerAdId;

    // `resultCallback` may be empty; it is called at most once.
    void ShowAd(AdEventType adEventType, Tarvik::Ads::AdResultCallback resultCallback);
    bool IsAdReady(int adEventId) const;
    // An interstitial or rewarded ad asked for and not answered yet: it covers the game.
    bool IsFullScreenAdShowing() const { return musicBeforeAd_.has_value(); }
    void CloseBanner();
    void OnWatchedAd(bool success, Tarvik::Ads::IAdvertisement* advertisement,
                     const Tarvik::Ads::AdResultCallback& callback);

    Tarvik::Ads::IAdvertisementsService* service() const { return _advertisementsService.get(); }

    void Start() override;

    // Builds the service (the mock-up one unless given) and registers the placements; Start does it.
    void Initialize();
    void Initialize(std::unique_ptr<Tarvik::Ads::IAdvertisementsService> advertisementsService);

private:
    engine::Routine ShowBannerWhenAvailable();

    std::unique_ptr<Tarvik::Ads::IAdvertisementsService> _advertisementsService;
    // The player's music switch from before the running full-screen ad silenced it.
    std::optional<bool> musicBeforeAd_;
};

// Registers AdsMgr.
void RegisterAdsBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Prj::Manager
