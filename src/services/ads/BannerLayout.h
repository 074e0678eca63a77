#pragma once
// Makes room for the banner: while the bus says the banner is shown, the active scene is fitted into the
// canvas above it (scaled down about the top edge's centre, so nothing of the bottom bar is covered);
// when the banner hides, the scene gets its full canvas back. Kept up to date every frame, so a newly
// loaded scene is fitted too.
#include <functional>

#include "engine/scene/Behaviour.h"
#include "sdk/event/BannerEvents.h"
#include "sdk/event/IEventMgr.h"

namespace Tarvik::Ads {

class BannerLayout final : public engine::Behaviour {
public:
    // The banner's height in canvas units (the ad service's banner size).
    std::function<float()> bannerHeight;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool IsBannerShown() const { return shown_; }

private:
    void Apply(float height);

    bool shown_ = false;
    Tarvik::Event::EventCallback<Tarvik::Event::ShowBannerEvent> onShow_;
    Tarvik::Event::EventCallback<Tarvik::Event::HideBannerEvent> onHide_;
};

}  // namespace Tarvik::Ads
