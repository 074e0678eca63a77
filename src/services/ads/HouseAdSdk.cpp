/*
 * Plays the part of an ad SDK with timers and a view of its own. Loads wait on the view's timers,
 * then either use up an injected failure or put the unit in ready_, and raise the matching
 * notification. A full-screen show takes the unit out of ready_ again, so the next one needs
 * another load. The view is created on first use and linked both ways with this object.
 */
#include "services/ads/HouseAdSdk.h"

#include <sstream>

#include "core/log/Log.h"
#include "engine/Engine.h"
#include "services/ads/HouseAdView.h"

namespace Tarvik::Ads {

// "banner:2,rewarded" stores 2 for the banner and -1 for the rewarded ad. A repeated word keeps
// its last count.
HouseAdSdk::HouseAdSdk(const std::string& failures) {
    std::istringstream list(failures);
    std::string item;
    while (std::getline(list, item, ',')) {
        const auto colon = item.find(':');
        const std::string word = item.substr(0, colon);
        int count = -1;
        if (colon != std::string::npos) {
            try {
                // stoi throws on text without a leading number or beyond the range of int; such an
                // entry then fails each load, like one without a count.
                count = std::stoi(item.substr(colon + 1));
            } catch (const std::exception&) {
                count = -1;
            }
        }
        if (word == "banner")
            failures_[Kind::Banner] = count;
        else if (word == "interstitial")
            failures_[Kind::Interstitial] = count;
        else if (word == "rewarded")
            failures_[Kind::Rewarded] = count;
        else if (!word.empty())
            core::Log::Warn("house adverts: unknown failure \"" + word + "\" ignored");
    }
}

HouseAdSdk::~HouseAdSdk() {
    if (engine::Node* host = host_.Get()) {
        // Unlinked before the node is destroyed, so the view's OnDestroy does not write to an SDK
        // that is gone.
        if (auto* v = host->GetBehaviour<HouseAdView>()) v->sdk = nullptr;
        if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->Destroy(host);
    }
}

HouseAdView* HouseAdSdk::view() const {
    engine::Node* host = host_.Get();
    return host ? host->GetBehaviour<HouseAdView>() : nullptr;
}

HouseAdView& HouseAdSdk::View() {
    if (HouseAdView* v = view()) return *v;
    engine::Engine& e = engine::Engine::Current();
    engine::Node* host = e.CreateNode("HouseAds");
    e.DontDestroyOnLoad(host);
    host_ = host;
    auto* v = host->AddBehaviour<HouseAdView>();
    v->sdk = this;
    return *v;
}

bool HouseAdSdk::TakeFailure(Kind kind) {
    const auto it = failures_.find(kind);
    // A count of 2 fails two loads and then stays at 0, which lets later loads succeed; a negative
    // count is not reduced and fails each time.
    if (it == failures_.end() || it->second == 0) return false;
    if (it->second > 0) --it->second;
    return true;
}

void HouseAdSdk::InitializeSdk() {
    View().After(kInitSeconds, [this] { initialized_ = true; });
}

void HouseAdSdk::Load(Kind kind, const std::string& unit) {
    // The unit is captured by value, as the caller's string may be gone when the timer fires.
    View().After(kLoadSeconds, [this, kind, unit] {
        auto& n = Notifications();
        if (TakeFailure(kind)) {
            ready_.erase(unit);
            constexpr int kNoFill = 204;
            if (kind == Kind::Banner) n.BannerLoadFailed.Raise(unit, kNoFill);
            if (kind == Kind::Interstitial) n.InterstitialLoadFailed.Raise(unit, kNoFill);
            if (kind == Kind::Rewarded) n.RewardedLoadFailed.Raise(unit, kNoFill);
            return;
        }
        // Before the notification, so a handler that asks whether the ad is ready gets true.
        ready_.insert(unit);
        if (kind == Kind::Banner) n.BannerLoaded.Raise(unit);
        if (kind == Kind::Interstitial) n.InterstitialLoaded.Raise(unit);
        if (kind == Kind::Rewarded) n.RewardedLoaded.Raise(unit);
    });
}

void HouseAdSdk::CreateBanner(const std::string& unit) {
    Load(Kind::Banner, unit);
}
void HouseAdSdk::ShowBanner(const std::string& /*unit*/) {
    View().ShowBanner(true);
}
void HouseAdSdk::HideBanner(const std::string& /*unit*/) {
    View().ShowBanner(false);
}
void HouseAdSdk::LoadInterstitial(const std::string& unit) {
    Load(Kind::Interstitial, unit);
}
void HouseAdSdk::LoadRewardedAd(const std::string& unit) {
    Load(Kind::Rewarded, unit);
}

void HouseAdSdk::ShowInterstitial(const std::string& unit) {
    // One full-screen ad at a time: a show during another is refused, and a loaded unit stays
    // ready.
    if (!ready_.contains(unit) || View().IsAdvertShowing()) {
        Notifications().InterstitialFailedToDisplay.Raise(unit, -1);
        return;
    }
    ready_.erase(unit);  // one loaded ad per show
    View().ShowAdvert(unit, false, kInterstitialCountdown);
}

void HouseAdSdk::ShowRewardedAd(const std::string& unit) {
    if (!ready_.contains(unit) || View().IsAdvertShowing()) {
        Notifications().RewardedFailedToDisplay.Raise(unit, -1);
        return;
    }
    ready_.erase(unit);
    View().ShowAdvert(unit, true, kRewardedCountdown);
    Notifications().RewardedDisplayed.Raise(unit);
}

}  // namespace Tarvik::Ads
