#pragma once
// The ad account's settings: the mediation SDK key and the three ad unit ids. They come from the
// "ads" object of assets/config/settings.json; an environment variable of the same meaning overrides
// each (HARNOK_AD_SDK_KEY, HARNOK_AD_INTERSTITIAL_ID, HARNOK_AD_REWARD_ID, HARNOK_AD_BANNER_ID).
// A missing or unreadable file logs one line and leaves the values empty (nothing registers).
#include <filesystem>
#include <string>

namespace Prj::Manager {

struct AdsSettings {
    std::string SdkKey;
    std::string InterstitialAdId;
    std::string RewardAdId;
    std::string BannerAdId;
    // "house" (the desktop's house adverts through the SDK-backed service) or "mockup" (every show
    // succeeds at once); HARNOK_AD_SERVICE.
    std::string Service;
    // House adverts only: load failures to inject, "" or a comma list of "banner", "interstitial",
    // "rewarded", each optionally ":N" for the first N loads only (HARNOK_AD_FAIL).
    std::string HouseAdFailures;

    // From the settings file found among the assets.
    static AdsSettings Load();
    static AdsSettings LoadFrom(const std::filesystem::path& file);
};

}  // namespace Prj::Manager
