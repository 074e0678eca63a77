#pragma once
// A mediation SDK for tests: records every call as text ("load rewarded R"), answers readiness per
// unit as the test sets it, and lets the test raise the notifications.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "services/ads/IMediationSdk.h"

namespace testsupport {

class FakeMediationSdk final : public Tarvik::Ads::IMediationSdk {
public:
    bool initialized = false;
    bool tablet = false;
    std::set<std::string> ready;  // units that report a loaded ad
    std::vector<std::string> calls;
    std::string sdkKey;

    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void InitializeSdk() override { calls.push_back("init"); }
    bool IsInitialized() const override { return initialized; }
    bool IsTablet() const override { return tablet; }
    void CreateBanner(const std::string& u) override { calls.push_back("create banner " + u); }
    void SetBannerBackgroundColor(const std::string& u, unsigned) override {
        calls.push_back("colour banner " + u);
    }
    void ShowBanner(const std::string& u) override { calls.push_back("show banner " + u); }
    void HideBanner(const std::string& u) override { calls.push_back("hide banner " + u); }
    void LoadInterstitial(const std::string& u) override { calls.push_back("load interstitial " + u); }
    bool IsInterstitialReady(const std::string& u) const override { return ready.contains(u); }
    void ShowInterstitial(const std::string& u) override { calls.push_back("show interstitial " + u); }
    void LoadRewardedAd(const std::string& u) override { calls.push_back("load rewarded " + u); }
    bool IsRewardedAdReady(const std::string& u) const override { return ready.contains(u); }
    void ShowRewardedAd(const std::string& u) override { calls.push_back("show rewarded " + u); }

    size_t Count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }
};

}  // namespace testsupport
