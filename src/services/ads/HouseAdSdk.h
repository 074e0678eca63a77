#pragma once
// The desktop's mediation SDK: house adverts drawn by the game. It comes up half a second after
// initialisation, loads each ad in a second, shows a full-screen card promoting a game feature with a
// countdown (the rewarded ad grants its reward when the countdown ends; closing it earlier grants none;
// the interstitial can be closed once its countdown ends), and a banner strip at the bottom of the
// screen. Every notification is raised inside a frame, from its view's Update or a button press.
// Load failures can be injected (see AdsSettings::HouseAdFailures) to try the reload back-off.
#include <map>
#include <set>
#include <string>

#include "engine/scene/Ref.h"
#include "services/ads/IMediationSdk.h"

namespace engine {
class Node;
}

namespace Tarvik::Ads {

class HouseAdView;

class HouseAdSdk final : public IMediationSdk {
public:
    static constexpr float kInitSeconds = 0.5f;
    static constexpr float kLoadSeconds = 1.0f;
    static constexpr int kRewardedCountdown = 5;
    static constexpr int kInterstitialCountdown = 3;

    // `failures`: "" or a comma list of "banner", "interstitial", "rewarded", each with an optional
    // ":N" (fail only the first N loads); an unknown word logs one line and is ignored.
    explicit HouseAdSdk(const std::string& failures = {});
    ~HouseAdSdk() override;

    void SetSdkKey(const std::string& /*sdkKey*/) override {}  // no account for house adverts
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }
    bool IsTablet() const override { return false; }

    void CreateBanner(const std::string& unit) override;
    void SetBannerBackgroundColor(const std::string& /*unit*/, unsigned /*rgba*/) override {}
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;

    void LoadInterstitial(const std::string& unit) override;
    bool IsInterstitialReady(const std::string& unit) const override { return ready_.contains(unit); }
    void ShowInterstitial(const std::string& unit) override;

    void LoadRewardedAd(const std::string& unit) override;
    bool IsRewardedAdReady(const std::string& unit) const override { return ready_.contains(unit); }
    void ShowRewardedAd(const std::string& unit) override;

    // The view on screen (null before the first use inside an engine).
    HouseAdView* view() const;

private:
    friend class HouseAdView;
    enum class Kind { Banner, Interstitial, Rewarded };
    bool TakeFailure(Kind kind);
    HouseAdView& View();
    void Load(Kind kind, const std::string& unit);

    bool initialized_ = false;
    std::set<std::string> ready_;
    std::map<Kind, int> failures_;  // loads left to fail; -1: every load
    engine::Ref<engine::Node> host_;
};

}  // namespace Tarvik::Ads
