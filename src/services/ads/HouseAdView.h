#pragma once
// What the house adverts put on screen, on a node kept across scene loads: the full-screen advert with
// its countdown and close button, and the banner strip. It also runs the SDK's timers (start-up and
// loads) on the engine's unscaled clock, so every notification comes inside a frame.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Tarvik::Ads {

class HouseAdSdk;

class HouseAdView final : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Runs `action` after `seconds` of unscaled time, in Update.
    void After(float seconds, std::function<void()> action);

    void ShowAdvert(const std::string& unit, bool rewarded, int countdownSeconds);
    void ShowBanner(bool shown);
    bool IsAdvertShowing() const { return advert_.Get() != nullptr; }
    bool IsBannerShowing() const;
    // Seconds left on the advert's countdown (0 once it may be closed or the reward is granted).
    int SecondsLeft() const;
    // The close button's press (the template's "TouchClose").
    void TouchClose();

    HouseAdSdk* sdk = nullptr;  // cleared when the SDK goes first

private:
    struct Timer {
        double due;
        std::function<void()> action;
    };
    void RefreshCountdown();
    void Finish(bool closed);
    double Now() const;

    std::vector<Timer> timers_;
    engine::Ref<engine::Node> advert_;
    engine::Ref<engine::Node> banner_;
    std::string unit_;
    bool rewarded_ = false;
    bool rewardGiven_ = false;
    double countdownEnd_ = 0;
    int shownSeconds_ = -1;
    size_t nextAdvert_ = 0;
};

}  // namespace Tarvik::Ads
