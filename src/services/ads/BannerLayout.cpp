#include "services/ads/BannerLayout.h"

#include "engine/Engine.h"
#include "engine/scene/Camera.h"
#include "sdk/event/EventMgr.h"

namespace Tarvik::Ads {

void BannerLayout::Awake() {
    onShow_ = Tarvik::Event::EventCallback<Tarvik::Event::ShowBannerEvent>(
        [this](const Tarvik::Event::ShowBannerEvent&) { shown_ = true; });
    onHide_ = Tarvik::Event::EventCallback<Tarvik::Event::HideBannerEvent>(
        [this](const Tarvik::Event::HideBannerEvent&) { shown_ = false; });
    Tarvik::Event::EventMgr::Instance().RegisterEvent(onShow_);
    Tarvik::Event::EventMgr::Instance().RegisterEvent(onHide_);
}

void BannerLayout::OnDestroy() {
    // The scene is left as it is: the layout goes with the run (or with its scene), and at the end of
    // the run the scene's nodes are already gone.
    Tarvik::Event::EventMgr::Instance().UnregisterEvent(onShow_);
    Tarvik::Event::EventMgr::Instance().UnregisterEvent(onHide_);
}

void BannerLayout::Update() {
    Apply(shown_ && bannerHeight ? bannerHeight() : 0.0f);
}

void BannerLayout::Apply(float height) {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    if (!e) return;
    engine::Node& scene = e->SceneRoot();
    const float scale = (engine::Camera::kCanvasHeight - height) / engine::Camera::kCanvasHeight;
    if (scene.localScale.x == scale && scene.localPosition.y == height / 2) return;
    scene.localScale = {scale, scale, 1};
    scene.localPosition = {0, height / 2, scene.localPosition.z};
}

}  // namespace Tarvik::Ads
