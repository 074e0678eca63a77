#include "services/ads/AdsSettings.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "engine/files/Assets.h"
#include "engine/files/Files.h"

namespace Prj::Manager {

namespace {

void Take(const nlohmann::json& section, const char* key, const char* env, std::string& out) {
    if (const auto it = section.find(key); it != section.end() && it->is_string())
        out = it->get<std::string>();
    if (const char* value = std::getenv(env); value && *value) out = value;
}

}  // namespace

AdsSettings AdsSettings::Load() {
    return LoadFrom(engine::Assets::Find("config/settings.json"));
}

AdsSettings AdsSettings::LoadFrom(const std::filesystem::path& file) {
    nlohmann::json ads = nlohmann::json::object();
    if (auto text = engine::Files::ReadText(file)) {
        auto root = nlohmann::json::parse(*text, nullptr, false);
        if (root.is_object() && root.contains("ads") && root["ads"].is_object())
            ads = root["ads"];
        else
            core::Log::Error("ad settings: no \"ads\" object in " + file.string());
    } else {
        core::Log::Error("ad settings: cannot read " + file.string());
    }
    AdsSettings s;
    Take(ads, "sdkKey", "HARNOK_AD_SDK_KEY", s.SdkKey);
    Take(ads, "interstitialAdId", "HARNOK_AD_INTERSTITIAL_ID", s.InterstitialAdId);
    Take(ads, "rewardAdId", "HARNOK_AD_REWARD_ID", s.RewardAdId);
    Take(ads, "bannerAdId", "HARNOK_AD_BANNER_ID", s.BannerAdId);
    return s;
}

}  // namespace Prj::Manager
