#pragma once
// Handles of the tween system (TweenSystem.h makes them). A handle is a small value; it goes stale when
// its tween ends or is killed, and calls on a stale handle do nothing.
//
//   auto seq = tweens.CreateSequence();
//   seq.Append(tweens.Scale(popup, 1.0f, 0.1f))
//      .Append(tweens.PunchScale(popup, {0.15f, 0.15f, 0.15f}, 0.1f, 10, 1))
//      .SetUnscaled(true)
//      .OnComplete([this] { EndShowPopup(); });
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {

class TweenSystem;

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    Tween() = default;
    Tween& OnComplete(std::function<void()> callback);
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetUnscaled(bool unscaled = true);  // runs on unscaled time (plays while time scale is 0)
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1 loops for ever
    // Ends the tween where it is; with `complete` it jumps to its end value and calls its callback.
    void Kill(bool complete = false);
    bool IsActive() const;
    bool IsNull() const { return system_ == nullptr; }

private:
    friend class TweenSystem;
    friend class Sequence;
    Tween(TweenSystem* system, uint32_t slot, uint32_t generation)
        : system_(system), slot_(slot), generation_(generation) {}
    TweenSystem* system_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

struct SequenceState;

// Steps that play one after another; a step's leftover time passes to the next. Steps may be appended
// while the sequence plays or after it has finished (it plays on from there). The sequence lives while
// it plays or while a handle to it is kept.
class Sequence {
public:
    Sequence() = default;
    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);  // plays alongside the last appended step
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& OnComplete(std::function<void()> callback);  // each time it runs out of steps
    Sequence& SetUnscaled(bool unscaled = true);
    void Kill();
    bool IsActive() const;  // has steps left to play
    bool IsNull() const { return state_ == nullptr; }

private:
    friend class TweenSystem;
    std::shared_ptr<SequenceState> state_;
    TweenSystem* system_ = nullptr;
};

}  // namespace engine
