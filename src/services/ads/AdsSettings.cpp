/*
 * Fills an AdsSettings from the "ads" section of a settings file, pairing each key with its
 * environment variable. Load only picks the default file and leaves the reading to LoadFrom.
 */
#include "services/ads/AdsSettings.h"

#include "engine/files/SettingsSection.h"

namespace Prj::Manager {

AdsSettings AdsSettings::Load() {
    return LoadFrom(engine::SettingsSection::DefaultFile());
}

AdsSettings AdsSettings::LoadFrom(const std::filesystem::path& file) {
    const auto ads = engine::SettingsSection::Load(file, "ads", "ad settings");
    AdsSettings s;
    s.SdkKey = ads.Get("sdkKey", "HARNOK_AD_SDK_KEY");
    s.InterstitialAdId = ads.Get("interstitialAdId", "HARNOK_AD_INTERSTITIAL_ID");
    s.RewardAdId = ads.Get("rewardAdId", "HARNOK_AD_REWARD_ID");
    s.BannerAdId = ads.Get("bannerAdId", "HARNOK_AD_BANNER_ID");
    s.Service = ads.Get("service", "HARNOK_AD_SERVICE");
    // An unset service means "house", so AdsMgr does not log it as unknown.
    if (s.Service.empty()) s.Service = "house";
    s.HouseAdFailures = ads.Get("houseAdFailures", "HARNOK_AD_FAIL");
    return s;
}

}  // namespace Prj::Manager
