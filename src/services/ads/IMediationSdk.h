#pragma once
// The ad mediation SDK as the advertising layer needs it: initialisation state, per-unit load,
// readiness, show and hide, the tablet query, and notifications for every unit (the unit id first).
// An implementation delivers every notification on the main thread (inside a frame), so handlers may
// call the routine host and the event bus directly. Handlers are kept for the SDK's whole life.
#include <functional>
#include <string>
#include <vector>

namespace Tarvik::Ads {

// A list of handlers raised in subscription order.
template <class... Args>
class SdkNotification {
public:
    using Handler = std::function<void(Args...)>;
    void Subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
    void Raise(Args... args) const {
        const auto snapshot = handlers_;  // a handler may subscribe another
        for (const auto& h : snapshot) h(args...);
    }
    size_t Count() const { return handlers_.size(); }

private:
    std::vector<Handler> handlers_;
};

struct MediationNotifications {
    using Unit = const std::string&;
    // Banner
    SdkNotification<Unit> BannerLoaded;
    SdkNotification<Unit, int> BannerLoadFailed;  // unit, error code
    // Interstitial
    SdkNotification<Unit> InterstitialLoaded;
    SdkNotification<Unit, int> InterstitialLoadFailed;
    SdkNotification<Unit> InterstitialHidden;
    SdkNotification<Unit, int> InterstitialFailedToDisplay;
    // Rewarded
    SdkNotification<Unit> RewardedLoaded;
    SdkNotification<Unit, int> RewardedLoadFailed;
    SdkNotification<Unit> RewardedDisplayed;
    SdkNotification<Unit> RewardedClicked;
    SdkNotification<Unit, const std::string&, int> RewardedReceivedReward;  // unit, label, amount
    SdkNotification<Unit> RewardedHidden;
    SdkNotification<Unit, int> RewardedFailedToDisplay;
};

class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    // Returns at once; IsInitialized turns true once the SDK is up.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsTablet() const = 0;

    // Banner: made at the bottom centre of the screen; loading starts when it is made.
    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unit, unsigned rgba) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;

    virtual void LoadRewardedAd(const std::string& unit) = 0;
    virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
    virtual void ShowRewardedAd(const std::string& unit) = 0;

    MediationNotifications& Notifications() { return notifications_; }

private:
    MediationNotifications notifications_;
};

}  // namespace Tarvik::Ads
