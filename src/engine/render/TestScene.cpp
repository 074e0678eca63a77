/*
 * Drives a small interactive scene: it counts presses, drags a ball, turns a node and fills a
 * gauge. Bind connects nodes and values by name, Awake hooks up the press handler and drag
 * gestures, and Update advances the timed parts. The gesture callbacks share dragging_ and
 * ballStart_, and a null node just skips its effect.
 */
#include "engine/render/TestScene.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioBackend.h"
#include "engine/template/BehaviourRegistry.h"
#include "engine/template/Binder.h"

namespace engine {

void RegisterTestSceneBehaviours(BehaviourRegistry& registry) {
    registry.Register<TestSceneBehaviour>(TestSceneBehaviour::kClassName);
}

std::string TestSceneBehaviour::LabelText(const std::string& format, int presses) {
    // The format comes from the template, so it is a plain "{n}" token, never a printf format.
    std::string text = format;
    const size_t at = text.find("{n}");
    // Without a token the count is appended, so "Taps" gives "Taps 2"; otherwise only the first
    // "{n}" is replaced.
    if (at == std::string::npos) return text + " " + std::to_string(presses);
    return text.replace(at, 3, std::to_string(presses));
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
    gestures.onDragStart = [this](const TouchEvent& e) {
        // Tests where the press began, not where the finger is now. A hit also proves ball_ is not
        // null, which the next line relies on.
        dragging_ = HitsBall(e.startScreen);
        if (dragging_) ballStart_ = ball_->localPosition;
    };
    gestures.onDragMove = [this](const TouchEvent& e) {
        if (!dragging_ || !ball_) return;
        // The ball keeps its offset from the finger: its start plus the finger's way since the press,
        // in canvas units (the scene's nodes are not scaled).
        const Vec2 way =
            engine().camera().ScreenToCanvas(e.screen) - engine().camera().ScreenToCanvas(e.startScreen);
        ball_->localPosition = ballStart_ + Vec3{way.x, way.y, 0};
    };
    gestures.onDragEnd = [this](const TouchEvent&) { dragging_ = false; };
    SubscribeGestures(std::move(gestures));
}

bool TestSceneBehaviour::HitsBall(Vec2 screen) const {
    if (!ball_ || !ball_->activeInHierarchy()) return false;
    const Vec2 canvas = engine().camera().ScreenToCanvas(screen);
    // Taking the point into the ball's own space lets a plain rectangle test follow the node's
    // position, rotation and scale.
    const Affine2 toBall = ball_->LayerMatrix().Inverse();
    return ball_->LocalRect().Contains(toBall.Apply(canvas));
}

void TestSceneBehaviour::TouchTestButton() {
    ++presses_;
    if (tapLabel_ && tapLabel_->text) tapLabel_->text->value = LabelText(labelFormat_, presses_);
    if (tapButton_) engine().tweens().PunchScale(tapButton_, Vec3{0.12f, 0.12f, 0}, 0.3f, 8, 0.6f);
    AudioBackend::Current().PlayEffect(ResolveSoundPath(kClickSound));
}

void TestSceneBehaviour::Update() {
    const float dt = engine().clock().deltaTime();
    // fmod keeps the angle within one turn, so it doesn't grow and lose float precision.
    if (spinner_) spinner_->SetLocalAngle(std::fmod(spinner_->LocalAngle() - spinSpeed_ * dt, 360.0f));
    if (gauge_ && gauge_->fill && gaugePeriod_ > 0) {
        // Wrapping keeps the overshoot: with period 3, 2.9 + 0.2 becomes 0.1, an amount of about
        // 0.03. The check for a positive period keeps zero out of fmod and the division.
        gaugeTime_ = std::fmod(gaugeTime_ + dt, gaugePeriod_);
        gauge_->fill->amount = gaugeTime_ / gaugePeriod_;
    }
}

}  // namespace engine
