#pragma once
// Tap training: every touch start that hits no button, panel or popup adds the energy per tap (1.3
// times during fever), floats the amount up from the character and fills the fever gauge (UiMgr's).
//
// Template entry:
//   { "class": "TouchMgr", "fields": { "effTouch": "TouchEff", "gTouchText": "TouchText",
//                                      "gTextParent": "TouchTextParent" } }
// gTouchText is the hidden template of a floating amount: a node with a text, and an image child (or
// its own sprite/shape) that fades with it.
#include <cstdint>
#include <vector>

#include "core/bignum/T_BigInteger.h"
#include "engine/input/InputEvents.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
}

namespace Prj::Game {

class TouchMgr : public engine::SceneSingleton<TouchMgr> {
public:
    engine::Node* effTouch = nullptr;     // played at every tap (shown again, with its children)
    engine::Node* gTouchText = nullptr;   // template of the floating amount, kept hidden
    engine::Node* gTextParent = nullptr;  // floating amounts are made under it
    T_BigInteger TouchEnergy;             // the amount of the last tap

    void OnTouchStart(const engine::TouchEvent& event);
    // Floats `amount` up from the character; the meditation skill's automatic taps use it too.
    void TouchEff(const T_BigInteger& amount);
    // Floats `amount` up from a tapped canvas point: a burst of taps reads as a burst.
    void TouchEffAt(const T_BigInteger& amount, engine::Vec2 canvasPoint);
    void MoveCompleted(engine::Node* go);

    // The energy one tap gives now.
    static T_BigInteger TapAmount();

    void Bind(engine::Binder& binder) override;
    void Awake() override;

    static constexpr float TEXT_START_Y = 500.0f;
    static constexpr float TEXT_END_Y = 700.0f;
    static constexpr float TEXT_FADE_TIME = 0.89f;
    static constexpr float TEXT_MOVE_TIME = 0.9f;
    // A tapped amount starts this far above the finger, nudged by up to the jitter each way, and keeps
    // its half width inside the canvas.
    static constexpr float TEXT_LIFT = 50.0f;
    static constexpr float TEXT_JITTER_X = 28.0f;
    static constexpr float TEXT_JITTER_Y = 14.0f;
    static constexpr float TEXT_HALF_WIDTH = 120.0f;
    // The tap burst when effTouch carries no animation of its own: it grows and fades out.
    static constexpr float EFF_TIME = 0.3f;
    static constexpr float EFF_START_SCALE = 0.55f;
    static constexpr float EFF_END_SCALE = 1.25f;

private:
    void PlayTouchEff();
    void FloatAmount(const T_BigInteger& amount, engine::Vec2 start);
    // A floating amount as a fresh copy of the template would be: a finished one set back to the
    // template's fades and made the newest child again, else a new copy.
    engine::Node* TakeFloatingText();
    uint32_t floated_ = 0;
    // Finished floating amounts, inactive: every tap floats one, and copying the template and
    // destroying the copy cost more than the rest of the tap.
    std::vector<engine::Ref<engine::Node>> idleTexts_;
    engine::Tween effScale_;
    engine::Tween effFade_;
};

}  // namespace Prj::Game
