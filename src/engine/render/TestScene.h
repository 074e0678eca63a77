#pragma once
// The behaviour of the engine's test scene (assets/Scenes/TestScene.json), opened with
// `harnok --scene TestScene` to try the engine alone: a button that counts presses and plays a sound, a
// ball that follows drags, a scroll list, a spinning sprite and a cool-down gauge. Scene tests drive it
// through the harness like any game scene.
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {

class BehaviourRegistry;

class TestSceneBehaviour final : public Behaviour {
public:
    static constexpr const char* kClassName = "TestScene";
    static constexpr const char* kClickSound = "Sound/SFX/BTNClick";

    void Bind(Binder& binder) override;
    void Awake() override;
    void Update() override;

    int Presses() const { return presses_; }
    // The label after `presses` presses: `format` with "{n}" replaced by the count.
    static std::string LabelText(const std::string& format, int presses);
    bool IsDraggingBall() const { return dragging_; }

private:
    void TouchTestButton();
    bool HitsBall(Vec2 screen) const;

    Node* tapLabel_ = nullptr;
    Node* tapButton_ = nullptr;
    Node* ball_ = nullptr;
    Node* gauge_ = nullptr;
    Node* spinner_ = nullptr;
    Vec3 ballStart_;
    float spinSpeed_ = 45;   // degrees per second
    float gaugePeriod_ = 3;  // seconds per full cool-down
    float gaugeTime_ = 0;
    int presses_ = 0;
    bool dragging_ = false;
    std::string labelFormat_ = "Taps: {n}";
};

// Makes the test scene's classes known to templates.
void RegisterTestSceneBehaviours(BehaviourRegistry& registry);

}  // namespace engine
