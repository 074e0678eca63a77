/*
 * Draws the house adverts and acts as the SDK's clock. Update first runs the due timers, then
 * refreshes the countdown of an advert on screen. ShowAdvert sets the end time; RefreshCountdown
 * pays the reward when it is reached, and TouchClose leads to Finish, which removes the card and
 * raises the hidden notification.
 */
#include "services/ads/HouseAdView.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "engine/Engine.h"
#include "engine/files/Assets.h"
#include "engine/files/Files.h"
#include "services/ads/HouseAdSdk.h"

namespace Tarvik::Ads {

namespace {

struct Content {
    std::vector<std::pair<std::string, std::string>> adverts;  // title, line
    std::string banner;
};

const Content& HouseContent() {
    static const Content content = [] {
        Content c;
        const auto text = engine::Files::ReadText(engine::Assets::Find("config/house_ads.json"));
        // With exceptions turned off a syntax error yields a discarded value, which is not an
        // object and so takes the error branch.
        const auto root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (root.is_object() && root.contains("adverts") && root["adverts"].is_array()) {
            for (const auto& a : root["adverts"])
                if (a.is_object())
                    c.adverts.emplace_back(a.value("title", std::string()), a.value("line", std::string()));
            c.banner = root.value("banner", std::string());
        } else {
            core::Log::Error("house adverts: cannot read config/house_ads.json");
        }
        // Keeps the list non-empty: ShowAdvert takes an index modulo its size.
        if (c.adverts.empty()) c.adverts.emplace_back("Harnok", "Train every day!");
        return c;
    }();
    return content;
}

void SetText(engine::Node* root, std::string_view path, const std::string& value) {
    if (engine::Node* n = root ? root->Find(path) : nullptr; n && n->text) n->text->value = value;
}

}  // namespace

void HouseAdView::Awake() {
    RegisterHandler("TouchClose", [this] { TouchClose(); });
}

void HouseAdView::OnDestroy() {
    // Lets a later View() call of the SDK create a new view.
    if (sdk) sdk->host_ = nullptr;
}

double HouseAdView::Now() const {
    return engine().clock().unscaledTime();
}

void HouseAdView::After(float seconds, std::function<void()> action) {
    timers_.push_back({Now() + seconds, std::move(action)});
}

void HouseAdView::Update() {
    const double now = Now();
    // Due timers in the order they were set; an action may set new ones.
    std::vector<Timer> due;
    // With now at 5 and due times 4, 6, 3, the first part keeps 6 and the second holds 4, 3, still
    // in the order set. They leave timers_ before running, since After() may grow that vector.
    auto split =
        std::stable_partition(timers_.begin(), timers_.end(), [now](const Timer& t) { return t.due > now; });
    std::move(split, timers_.end(), std::back_inserter(due));
    timers_.erase(split, timers_.end());
    for (auto& t : due)
        if (sdk) t.action();
    if (advert_) RefreshCountdown();
}

void HouseAdView::ShowAdvert(const std::string& unit, bool rewarded, int countdownSeconds) {
    engine::Node* advert = engine().Instantiate("Prefabs/Ads/HouseAd", node());
    if (!advert) return;  // logged by the loader
    const Content& content = HouseContent();
    // With three adverts the fourth show starts again at the first.
    const auto& [title, line] = content.adverts[nextAdvert_++ % content.adverts.size()];
    SetText(advert, "Card/Title", title);
    SetText(advert, "Card/Line", line);
    advert_ = advert;
    // The game's keys wait under the advert too, also after a reward was paid and until it is closed.
    engine().input().HoldKeysWhile(advert);
    unit_ = unit;
    rewarded_ = rewarded;
    rewardGiven_ = false;
    countdownEnd_ = Now() + countdownSeconds;
    // No real count is -1, so the refresh below writes the text at once.
    shownSeconds_ = -1;
    RefreshCountdown();
}

int HouseAdView::SecondsLeft() const {
    // Rounds up, so 2.3 seconds left reads 3; the small subtraction keeps a rounding error just
    // above 3 from reading 4.
    return advert_ ? std::max(0, static_cast<int>(std::ceil(countdownEnd_ - Now() - 1e-9))) : 0;
}

void HouseAdView::RefreshCountdown() {
    engine::Node* advert = advert_.Get();
    const int left = SecondsLeft();
    if (left == 0 && rewarded_ && !rewardGiven_) {
        // Set before raising, so a nested refresh cannot pay twice.
        rewardGiven_ = true;
        if (sdk) sdk->Notifications().RewardedReceivedReward.Raise(unit_, "reward", 1);
        // Looked up again, as a handler may have destroyed the advert.
        advert = advert_.Get();
        if (!advert) return;
    }
    // The text and the button need a change only when the whole second does.
    if (left == shownSeconds_) return;
    shownSeconds_ = left;
    std::string text;
    if (rewarded_)
        text = left > 0 ? "Reward in " + std::to_string(left) + " s" : "Reward earned!";
    else
        text = left > 0 ? "You can close this in " + std::to_string(left) + " s" : "";
    SetText(advert, "Countdown", text);
    // A rewarded advert may be closed at any time (without the reward before the end).
    if (engine::Node* close = advert->Find("BtnClose")) close->SetActive(rewarded_ || left == 0);
}

void HouseAdView::TouchClose() {
    if (!advert_) return;
    if (!rewarded_ && SecondsLeft() > 0) return;
    Finish(true);
}

void HouseAdView::Finish(bool /*closed*/) {
    engine().Destroy(advert_.Get());
    advert_ = nullptr;
    // Copied, as a handler may show the next advert and overwrite unit_ during the call. advert_
    // is already cleared by then, so that show is not refused for an advert still on screen.
    const std::string unit = unit_;
    if (!sdk) return;
    if (rewarded_)
        sdk->Notifications().RewardedHidden.Raise(unit);
    else
        sdk->Notifications().InterstitialHidden.Raise(unit);
}

void HouseAdView::ShowBanner(bool shown) {
    // The strip is built when a show finds none, then kept and toggled; hiding before that does
    // nothing.
    if (shown && !banner_) {
        engine::Node* banner = engine().Instantiate("Prefabs/Ads/HouseBanner", node());
        if (!banner) return;
        SetText(banner, "Text", HouseContent().banner);
        banner_ = banner;
    }
    if (engine::Node* banner = banner_.Get()) banner->SetActive(shown);
}

bool HouseAdView::IsBannerShowing() const {
    const engine::Node* banner = banner_.Get();
    return banner && banner->activeSelf();
}

}  // namespace Tarvik::Ads
