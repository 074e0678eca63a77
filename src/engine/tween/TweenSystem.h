#pragma once
// Tweens of node properties over time. A tween takes its start value when it first plays (so a sequence
// step starts from where the previous one left off), is advanced in the engine's tween stage from the
// frame after it was made, and ends exactly on its end value. Tweens of a destroyed node end silently.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/tween/Tween.h"

namespace engine {

class Node;
struct SequenceState;

class TweenSystem {
public:
    TweenSystem();
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // --- Transform ---
    Tween MoveLocal(Node* node, Vec3 to, float duration);
    Tween MoveLocalX(Node* node, float to, float duration);
    Tween MoveLocalY(Node* node, float to, float duration);
    Tween MoveLocalZ(Node* node, float to, float duration);
    // Position in the node's layer space (canvas or world units), see Node::position.
    Tween Move(Node* node, Vec3 to, float duration);
    Tween MoveX(Node* node, float to, float duration);
    Tween MoveY(Node* node, float to, float duration);
    Tween Scale(Node* node, Vec3 to, float duration);
    Tween Scale(Node* node, float to, float duration) { return Scale(node, Vec3{to, to, to}, duration); }
    Tween Rotate(Node* node, float toDegrees, float duration);
    // Shakes the scale around its start value and comes back to it. `vibrato` is the number of full
    // oscillations, `elasticity` (0..1) how far it swings back past the start value.
    Tween PunchScale(Node* node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    Tween PunchPosition(Node* node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    // The player's reduced-motion setting: punches and shakes keep their time and callbacks but move
    // nothing, for players whom the shaking troubles.
    void SetReducedMotion(bool reduced) { reducedMotion_ = reduced; }
    bool IsReducedMotion() const { return reducedMotion_; }
    // Local position to `to` along an arc `power` high (per jump), linear in x.
    Tween JumpLocal(Node* node, Vec3 to, float power, int jumps, float duration);

    // --- Colour ---
    Tween FadeText(Node* node, float toAlpha, float duration);
    Tween FadeImage(Node* node, float toAlpha, float duration);  // the sprite's tint, else the shape's fill
    Tween FadeGroup(Node* node, float toAlpha, float duration);  // Node::alpha
    Tween FillAmount(Node* node, float to, float duration);

    // --- Anything ---
    // Calls `setter` with the eased value each frame; with a `target` it ends silently when that node
    // is destroyed, like the tweens above.
    Tween Value(float from, float to, float duration, std::function<void(float)> setter,
                Node* target = nullptr);

    Sequence CreateSequence();

    // Engine: the frame now running (tweens made during it start on the next one).
    void BeginFrame(uint64_t frame) { frame_ = frame; }
    // Engine stage: advances every playing tween and sequence.
    void Update(int64_t scaledMicros, int64_t realMicros, uint64_t frame);
    // Ends every tween of nodes whose destruction is pending (no callbacks), and every sequence holding
    // one of them (its later steps and callbacks would act on what is gone). Called before they go.
    void KillDestroyedTargets();
    void KillAll();
    size_t PlayingCount() const;

    // Used by the handles.
    struct Data;
    Data* Get(uint32_t slot, uint32_t generation);
    const Data* Get(uint32_t slot, uint32_t generation) const;
    void Kill(uint32_t slot, uint32_t generation, bool complete);
    void AdoptIntoSequence(uint32_t slot, uint32_t generation);
    void Play(const std::shared_ptr<SequenceState>& sequence);
    // Advances one tween by `micros`; returns the time left over once it has ended, or -1 while it runs.
    int64_t Advance(uint32_t slot, int64_t micros);

private:
    bool reducedMotion_ = false;
    Tween Make(Node* node, int kind, float duration, Vec3 to = {});
    void Release(uint32_t slot);
    void Finish(uint32_t slot, bool callCallback);
    void Apply(Data& d, float t);
    void Capture(Data& d);
    void KillSequence(SequenceState& sequence);

    std::vector<Data> tweens_;
    std::vector<uint32_t> free_;
    std::vector<std::shared_ptr<SequenceState>> sequences_;
    uint64_t frame_ = 0;
    size_t live_ = 0;
};

}  // namespace engine
