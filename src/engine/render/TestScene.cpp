#include "engine/render/TestScene.h"

#include <cmath>
#include <cstdio>

#include "engine/scene/Ref.h"  // before Engine.h, whose input header uses it

#include "engine/Engine.h"
#include "engine/audio/AudioBackend.h"
#include "engine/template/Binder.h"
#include "engine/template/BehaviourRegistry.h"

namespace engine {

void RegisterTestSceneBehaviours(BehaviourRegistry& registry) {
    registry.Register<TestSceneBehaviour>(TestSceneBehaviour::kClassName);
}

void TestSceneBehaviour::Bind(Binder& binder) {
    binder.BindNode("tapLabel", tapLabel_);
    binder.BindNode("tapButton", tapButton_);
    binder.BindNode("ball", ball_);
    binder.BindNode("gauge", gauge_);
    binder.BindNode("spinner", spinner_);
    binder.BindValue("spinSpeed", spinSpeed_);
    binder.BindValue("gaugePeriod", gaugePeriod_);
    binder.BindValue("labelFormat", labelFormat_);
}

void TestSceneBehaviour::Awake() {
    RegisterHandler("TouchTestButton", [this] { TouchTestButton(); });
    GestureHandlers gestures;
    gestures.onDragStart = [this](const TouchEvent& e) { dragging_ = HitsBall(e.startScreen); };
    gestures.onDragMove = [this](const TouchEvent& e) {
        if (!dragging_ || !ball_) return;
        // Screen pixels to the ball's parent units (the canvas: the scene's nodes are not scaled).
        const float k = 1.0f / engine().camera().PixelsPerCanvasUnit();
        ball_->localPosition = ball_->localPosition + Vec3{e.deltaScreen.x * k, e.deltaScreen.y * k, 0};
    };
    gestures.onDragEnd = [this](const TouchEvent&) { dragging_ = false; };
    SubscribeGestures(std::move(gestures));
}

bool TestSceneBehaviour::HitsBall(Vec2 screen) const {
    if (!ball_ || !ball_->activeInHierarchy()) return false;
    const Vec2 canvas = engine().camera().ScreenToCanvas(screen);
    const Affine2 toBall = ball_->LayerMatrix().Inverse();
    return ball_->LocalRect().Contains(toBall.Apply(canvas));
}

void TestSceneBehaviour::TouchTestButton() {
    ++presses_;
    if (tapLabel_ && tapLabel_->text) {
        char buf[128];
        std::snprintf(buf, sizeof buf, labelFormat_.c_str(), presses_);
        tapLabel_->text->value = buf;
    }
    if (tapButton_) engine().tweens().PunchScale(tapButton_, Vec3{0.12f, 0.12f, 0}, 0.3f, 8, 0.6f);
    AudioBackend::Current().PlayEffect(ResolveSoundPath(kClickSound));
}

void TestSceneBehaviour::Update() {
    const float dt = engine().clock().deltaTime();
    if (spinner_) spinner_->SetLocalAngle(std::fmod(spinner_->LocalAngle() - spinSpeed_ * dt, 360.0f));
    if (gauge_ && gauge_->fill && gaugePeriod_ > 0) {
        gaugeTime_ = std::fmod(gaugeTime_ + dt, gaugePeriod_);
        gauge_->fill->amount = gaugeTime_ / gaugePeriod_;
    }
}

}  // namespace engine
