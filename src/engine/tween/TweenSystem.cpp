// Contents: tween data and making; handles; advancing and applying; sequences; killing.
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {
// Selects the property that Capture reads and Apply writes. A kind with no case in Apply still
// uses up its time but changes nothing.
enum Kind : int {
    kMoveLocal,
    kMoveLocalX,
    kMoveLocalY,
    kMoveLocalZ,
    kMove,
    kMoveX,
    kMoveY,
    kScale,
    kRotate,
    kPunchScale,
    kPunchPosition,
    kJump,
    kFadeText,
    kFadeImage,
    kFadeGroup,
    kFill,
    kValue,
    kInterval
};
}  // namespace

// One slot of the pool in tweens_. Slots are reused, so a slot number means something only
// together with the generation it was handed out with.
struct TweenSystem::Data {
    Node* target = nullptr;
    int kind = kValue;
    // Kinds that animate a single number keep their target in to.x, whichever axis they move.
    Vec3 from, to;    // captured start and end values
    float power = 0;  // jump height, punch elasticity
    int count = 1;    // jumps, punch vibrato
    // All in microseconds. `elapsed` counts the delay too, and drops by one duration each time
    // another loop follows.
    int64_t duration = 0, delay = 0, elapsed = 0;
    Ease ease = kDefaultEase;
    int loops = 1, loopsDone = 0;
    LoopType loopType = LoopType::Restart;
    std::function<void()> onComplete;
    std::function<void(float)> setter;
    uint64_t createdFrame = 0;
    uint32_t generation = 0;
    bool inUse = false;
    // False until the delay has passed and the start value has been read; Value tweens begin with
    // it true.
    bool captured = false;
    bool unscaled = false;
    // Keeps the standalone pass of Update away from this tween; otherwise it would be advanced
    // there as well as by its sequence.
    bool inSequence = false;
    SequenceState* sequence = nullptr;  // the playing sequence that owns it
};

struct SequenceStep {
    uint32_t slot = 0, generation = 0;  // a tween, or none for a callback
    bool isTween = true;
    bool joined = false;  // plays together with the step before
    std::function<void()> callback;
};

// Shared by the user's handles and, while it plays, by the system's list, so dropping the handle
// does not stop a running sequence.
struct SequenceState {
    TweenSystem* system = nullptr;
    std::vector<SequenceStep> steps;
    // Finished steps stay in the vector below this index, so appending more simply continues from
    // here.
    size_t next = 0;  // first step not yet finished
    std::function<void()> onComplete;
    bool unscaled = false;
    bool killed = false;
    // True once Play has put it in the system's list, so further appends do not list it twice.
    bool playing = false;
    uint64_t createdFrame = 0;
};

// --- Making ----------------------------------------------------------------------------------------

TweenSystem::TweenSystem() {
    tweens_.reserve(64);
}
TweenSystem::~TweenSystem() = default;

// Takes a free slot or grows the pool. Growing can move every Data, so pointers and references
// into tweens_ must be fetched again after a call to this.
Tween TweenSystem::Make(Node* node, int kind, float duration, Vec3 to) {
    uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(tweens_.size());
        tweens_.emplace_back();
    }
    Data& d = tweens_[slot];
    // The generation has to survive the reset: starting again from 0 would let stale handles to
    // this slot match the new tween.
    uint32_t gen = d.generation;
    d = Data{};
    d.generation = gen;
    d.inUse = true;
    d.target = node;
    d.kind = kind;
    d.to = to;
    // A negative duration becomes 0, and such a tween ends on its first advance after the delay.
    d.duration = Clock::ToMicros(std::max(0.0f, duration));
    d.createdFrame = frame_;
    ++live_;
    return Tween(this, slot, gen);
}

Tween TweenSystem::MoveLocal(Node* node, Vec3 to, float duration) {
    return Make(node, kMoveLocal, duration, to);
}
Tween TweenSystem::MoveLocalX(Node* node, float to, float duration) {
    return Make(node, kMoveLocalX, duration, {to, 0, 0});
}
// The target goes in to.x even for y and z; Apply reads it from there.
Tween TweenSystem::MoveLocalY(Node* node, float to, float duration) {
    return Make(node, kMoveLocalY, duration, {to, 0, 0});
}
Tween TweenSystem::MoveLocalZ(Node* node, float to, float duration) {
    return Make(node, kMoveLocalZ, duration, {to, 0, 0});
}
Tween TweenSystem::Move(Node* node, Vec3 to, float duration) {
    return Make(node, kMove, duration, to);
}
Tween TweenSystem::MoveX(Node* node, float to, float duration) {
    return Make(node, kMoveX, duration, {to, 0, 0});
}
Tween TweenSystem::MoveY(Node* node, float to, float duration) {
    return Make(node, kMoveY, duration, {to, 0, 0});
}
Tween TweenSystem::Scale(Node* node, Vec3 to, float duration) {
    return Make(node, kScale, duration, to);
}
Tween TweenSystem::Rotate(Node* node, float toDegrees, float duration) {
    return Make(node, kRotate, duration, {toDegrees, 0, 0});
}
Tween TweenSystem::FadeText(Node* node, float toAlpha, float duration) {
    return Make(node, kFadeText, duration, {toAlpha, 0, 0});
}
Tween TweenSystem::FadeImage(Node* node, float toAlpha, float duration) {
    return Make(node, kFadeImage, duration, {toAlpha, 0, 0});
}
Tween TweenSystem::FadeGroup(Node* node, float toAlpha, float duration) {
    return Make(node, kFadeGroup, duration, {toAlpha, 0, 0});
}
Tween TweenSystem::FillAmount(Node* node, float to, float duration) {
    return Make(node, kFill, duration, {to, 0, 0});
}

// With reduced motion the punch vector is zero, so the tween keeps its duration and callbacks
// while the scale stays at its start value. The setting is read here, so changing it later does
// not affect punches already made.
Tween TweenSystem::PunchScale(Node* node, Vec3 punch, float duration, int vibrato, float elasticity) {
    Tween t = Make(node, kPunchScale, duration, reducedMotion_ ? Vec3{} : punch);
    Data& d = tweens_[t.slot_];
    d.count = std::max(1, vibrato);
    d.power = std::clamp(elasticity, 0.0f, 1.0f);
    d.ease = Ease::Linear;
    return t;
}

// Borrows the clamping and reduced-motion handling of PunchScale and then switches the kind. That
// works because the start value is not captured until the tween plays.
Tween TweenSystem::PunchPosition(Node* node, Vec3 punch, float duration, int vibrato, float elasticity) {
    Tween t = PunchScale(node, punch, duration, vibrato, elasticity);
    tweens_[t.slot_].kind = kPunchPosition;
    return t;
}

Tween TweenSystem::JumpLocal(Node* node, Vec3 to, float power, int jumps, float duration) {
    Tween t = Make(node, kJump, duration, to);
    Data& d = tweens_[t.slot_];
    d.power = power;
    d.count = std::max(1, jumps);
    // Replaces the OutQuad default so the ground path moves evenly. A later SetEase bends that
    // path but not the arc, which Apply computes from raw progress.
    d.ease = Ease::Linear;
    return t;
}

Tween TweenSystem::Value(float from, float to, float duration, std::function<void(float)> setter,
                         Node* target) {
    Tween t = Make(target, kValue, duration);
    Data& d = tweens_[t.slot_];
    d.from = {from, 0, 0};
    d.to = {to, 0, 0};
    // Both ends are given, so there is nothing to read from the target; it matters here just for
    // ending the tween when the node is destroyed.
    d.captured = true;
    d.setter = std::move(setter);
    return t;
}

// Returns null when the slot is out of range, free, or reused under a newer generation, which is
// how calls on stale handles come to do nothing. The pointer leads into tweens_ and can dangle
// once Make grows the pool.
TweenSystem::Data* TweenSystem::Get(uint32_t slot, uint32_t generation) {
    if (slot >= tweens_.size()) return nullptr;
    Data& d = tweens_[slot];
    return d.inUse && d.generation == generation ? &d : nullptr;
}

const TweenSystem::Data* TweenSystem::Get(uint32_t slot, uint32_t generation) const {
    return const_cast<TweenSystem*>(this)->Get(slot, generation);
}

// Counts occupied slots, so delayed tweens, intervals and sequence steps still waiting their turn
// are included.
size_t TweenSystem::PlayingCount() const {
    return live_;
}

// --- Handles ---------------------------------------------------------------------------------------

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* d = system_ ? system_->Get(slot_, generation_) : nullptr) d->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::SetEase(Ease ease) {
    if (auto* d = system_ ? system_->Get(slot_, generation_) : nullptr) d->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (auto* d = system_ ? system_->Get(slot_, generation_) : nullptr)
        d->delay = Clock::ToMicros(std::max(0.0f, seconds));
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto* d = system_ ? system_->Get(slot_, generation_) : nullptr) d->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* d = system_ ? system_->Get(slot_, generation_) : nullptr) {
        // Zero loops is taken as one pass; any negative count repeats without end.
        d->loops = loops == 0 ? 1 : loops;
        d->loopType = type;
    }
    return *this;
}
void Tween::Kill(bool complete) {
    if (system_) system_->Kill(slot_, generation_, complete);
}
bool Tween::IsActive() const {
    return system_ && system_->Get(slot_, generation_) != nullptr;
}

// --- Advancing -------------------------------------------------------------------------------------

void TweenSystem::Capture(Data& d) {
    d.captured = true;
    Node* n = d.target;
    if (!n) return;
    switch (d.kind) {
        case kMoveLocal:
        case kMoveLocalX:
        case kMoveLocalY:
        case kMoveLocalZ:
        case kJump:
        case kPunchPosition:
            d.from = n->localPosition;
            break;
        case kMove:
        case kMoveX:
        case kMoveY:
            d.from = n->position();
            break;
        case kScale:
        case kPunchScale:
            d.from = n->localScale;
            break;
        case kRotate:
            d.from = {n->LocalAngle(), 0, 0};
            break;
        case kFadeText:
            d.from = {n->text ? n->text->color.a : 1.0f, 0, 0};
            break;
        case kFadeImage:
            // Must choose sprite before shape, as Apply does, or the fade would start from the
            // alpha of one and write to the other.
            d.from = {n->sprite ? n->sprite->color.a : n->shape ? n->shape->fill.a : 1.0f, 0, 0};
            break;
        case kFadeGroup:
            d.from = {n->alpha, 0, 0};
            break;
        case kFill:
            d.from = {n->fill ? n->fill->amount : 1.0f, 0, 0};
            break;
        default:
            break;
    }
}

namespace {
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

// Punch shape: `vibrato` full oscillations that decay to zero at the end; swings back past the start
// value scaled by the elasticity.
float PunchWave(float t, int vibrato, float elasticity) {
    // The hard zero at both ends puts the node back exactly on its start value. With vibrato 1 and
    // elasticity 0.5, t = 0.25 gives 1 * 0.75 = 0.75, and t = 0.75 gives -1 * 0.25 * 0.5 = -0.125.
    if (t <= 0 || t >= 1) return 0;
    float s = std::sin(2.0f * kPi * static_cast<float>(vibrato) * t) * (1.0f - t);
    return s < 0 ? s * elasticity : s;
}
}  // namespace

// Writes the property for progress t. Most kinds blend with the eased value `e`, while punches and
// the jump's arc use `t` itself, so SetEase does not distort their shape.
void TweenSystem::Apply(Data& d, float t) {
    float e = EaseValue(d.ease, t);
    Node* n = d.target;
    switch (d.kind) {
        // Handled before the null check on the node, because a value tween may have no target.
        case kValue:
            if (d.setter) d.setter(Lerp(d.from.x, d.to.x, e));
            return;
        case kInterval:
            return;
        default:
            break;
    }
    if (!n) return;
    switch (d.kind) {
        case kMoveLocal:
            n->localPosition = Lerp(d.from, d.to, e);
            break;
        case kMoveLocalX:
            n->localPosition.x = Lerp(d.from.x, d.to.x, e);
            break;
        case kMoveLocalY:
            // Start comes from the captured y, target from to.x. Only this component is written,
            // so tweens on other axes of the same node can run at the same time.
            n->localPosition.y = Lerp(d.from.y, d.to.x, e);
            break;
        case kMoveLocalZ:
            n->localPosition.z = Lerp(d.from.z, d.to.x, e);
            break;
        case kMove:
            n->SetPosition(Lerp(d.from, d.to, e));
            break;
        case kMoveX:
            // Takes y from the node as it is now, not from the captured start, so a MoveX and a
            // MoveY can run together without undoing each other.
            n->SetPosition({Lerp(d.from.x, d.to.x, e), n->position().y, n->localPosition.z});
            break;
        case kMoveY:
            n->SetPosition({n->position().x, Lerp(d.from.y, d.to.x, e), n->localPosition.z});
            break;
        case kScale:
            n->localScale = Lerp(d.from, d.to, e);
            break;
        case kRotate:
            n->SetLocalAngle(Lerp(d.from.x, d.to.x, e));
            break;
        case kPunchScale:
            n->localScale = d.from + d.to * PunchWave(t, d.count, d.power);
            break;
        case kPunchPosition:
            n->localPosition = d.from + d.to * PunchWave(t, d.count, d.power);
            break;
        case kJump: {
            Vec3 p = Lerp(d.from, d.to, e);
            // Splits the whole progress into jumps: `u` runs from 0 to 1 within each. With 2
            // jumps, t = 0.25 gives per = 0.5 and u = 0.5, and 4 * 0.5 * 0.5 = 1 puts the node at
            // full `power` above the line.
            float per = t * static_cast<float>(d.count);
            float u = per - std::floor(per);
            if (t >= 1) u = 0;
            p.y += d.power * 4.0f * u * (1.0f - u);
            n->localPosition = p;
            break;
        }
        case kFadeText:
            if (n->text) n->text->color.a = Lerp(d.from.x, d.to.x, e);
            break;
        case kFadeImage:
            if (n->sprite)
                n->sprite->color.a = Lerp(d.from.x, d.to.x, e);
            else if (n->shape)
                n->shape->fill.a = Lerp(d.from.x, d.to.x, e);
            break;
        case kFadeGroup:
            n->alpha = Lerp(d.from.x, d.to.x, e);
            break;
        case kFill:
            if (n->fill) n->fill->amount = Lerp(d.from.x, d.to.x, e);
            break;
        default:
            break;
    }
}

// Example: delay 100000, duration 200000 and elapsed 350000 give into = 250000. A single loop ends
// and returns 50000. With two loops, elapsed drops to 150000, into becomes 50000 and t = 0.25,
// which a yoyo plays as 0.75.
int64_t TweenSystem::Advance(uint32_t slot, int64_t micros) {
    Data* d = &tweens_[slot];
    d->elapsed += micros;
    if (d->elapsed < d->delay) return -1;
    if (!d->captured) Capture(*d);
    for (;;) {
        int64_t into = d->elapsed - d->delay;
        if (into < d->duration) {
            float t = d->duration > 0 ? static_cast<float>(into) / static_cast<float>(d->duration) : 1.0f;
            // loopsDone counts finished passes, so an odd count means the current pass is a return
            // trip.
            bool backwards = d->loopType == LoopType::Yoyo && (d->loopsDone % 2) == 1;
            Apply(*d, backwards ? 1.0f - t : t);
            return -1;
        }
        ++d->loopsDone;
        bool more = d->loops < 0 || d->loopsDone < d->loops;
        if (!more) {
            // The count already includes the pass that just ended, so the parity is the reverse of
            // the test above: a yoyo of 2 loops rests on its start value, one of 3 on its end
            // value.
            bool backwards = d->loopType == LoopType::Yoyo && (d->loopsDone % 2) == 0;
            Apply(*d, backwards ? 0.0f : 1.0f);
            return into - d->duration;
        }
        // Takes off the duration but not the delay, so the delay is waited out once and not before
        // every loop. Time past the end of the pass carries into the next.
        d->elapsed -= d->duration;
        if (d->duration <= 0) return 0;  // an endless zero-length loop would never hand time back
    }
}

void TweenSystem::Finish(uint32_t slot, bool callCallback) {
    std::function<void()> callback;
    // Moved out before Release clears it, and called after, so the callback sees the tween as
    // ended and may make new ones, even in this same slot.
    if (callCallback) callback = std::move(tweens_[slot].onComplete);
    Release(slot);
    if (callback) callback();
}

// Frees the slot without running callbacks. Raising the generation makes existing handles stale,
// and the inUse check keeps a slot from entering the free list twice.
void TweenSystem::Release(uint32_t slot) {
    Data& d = tweens_[slot];
    if (!d.inUse) return;
    d.inUse = false;
    d.onComplete = nullptr;
    d.setter = nullptr;
    d.sequence = nullptr;
    ++d.generation;
    --live_;
    free_.push_back(slot);
}

void TweenSystem::Kill(uint32_t slot, uint32_t generation, bool complete) {
    Data* d = Get(slot, generation);
    if (!d) return;
    if (complete) {
        // A tween killed before its first play has no start value yet, and the blend in Apply
        // needs one.
        if (!d->captured) Capture(*d);
        Apply(*d, 1.0f);
    }
    Finish(slot, complete);
}

// --- Sequences -------------------------------------------------------------------------------------

Sequence TweenSystem::CreateSequence() {
    Sequence s;
    s.state_ = std::make_shared<SequenceState>();
    s.state_->system = this;
    s.state_->createdFrame = frame_;
    s.system_ = this;
    return s;
}

void TweenSystem::AdoptIntoSequence(uint32_t slot, uint32_t generation) {
    if (Data* d = Get(slot, generation)) d->inSequence = true;
}

// Releases the steps from `next` on. Steps of the current group that have already finished fail
// the generation check and are passed over, so a slot reused by another tween is left alone.
void TweenSystem::KillSequence(SequenceState& sequence) {
    sequence.killed = true;
    for (size_t i = sequence.next; i < sequence.steps.size(); ++i) {
        const SequenceStep& step = sequence.steps[i];
        if (step.isTween && Get(step.slot, step.generation)) Release(step.slot);
    }
}

// Called on every append, so a sequence that ran out of steps and left the list is put back and
// plays on.
void TweenSystem::Play(const std::shared_ptr<SequenceState>& sequence) {
    if (sequence->playing || sequence->killed) return;
    sequence->playing = true;
    sequences_.push_back(sequence);
}

Sequence& Sequence::Append(Tween tween) {
    if (!state_ || state_->killed || !tween.system_) return *this;
    system_->AdoptIntoSequence(tween.slot_, tween.generation_);
    // The back pointer lets KillDestroyedTargets find the sequence when this tween's node goes.
    if (auto* d = system_->Get(tween.slot_, tween.generation_)) d->sequence = state_.get();
    state_->steps.push_back({tween.slot_, tween.generation_, true, false, nullptr});
    system_->Play(state_);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (!state_ || state_->killed || !tween.system_) return *this;
    system_->AdoptIntoSequence(tween.slot_, tween.generation_);
    if (auto* d = system_->Get(tween.slot_, tween.generation_)) d->sequence = state_.get();
    // With no unfinished step there is nothing to play alongside, so the tween starts a group of
    // its own.
    bool joinable = state_->steps.size() > state_->next;
    state_->steps.push_back({tween.slot_, tween.generation_, true, joinable, nullptr});
    system_->Play(state_);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!state_ || state_->killed) return *this;
    // A value tween without a setter: it changes nothing but uses up time and passes on its
    // leftover like other steps.
    Tween t = system_->Value(0, 0, seconds, nullptr);
    return Append(t);
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (!state_ || state_->killed) return *this;
    // Callback steps own no slot and take no time, so the frame's whole budget goes on to what
    // follows.
    state_->steps.push_back({0, 0, false, false, std::move(callback)});
    system_->Play(state_);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    if (state_) state_->onComplete = std::move(callback);
    return *this;
}

Sequence& Sequence::SetUnscaled(bool unscaled) {
    if (state_) state_->unscaled = unscaled;
    return *this;
}

// Drops the remaining steps where they are: neither their callbacks nor the sequence's own
// completion callback runs.
void Sequence::Kill() {
    if (!state_ || state_->killed) return;
    state_->killed = true;
    for (size_t i = state_->next; i < state_->steps.size(); ++i)
        if (state_->steps[i].isTween)
            system_->Kill(state_->steps[i].slot, state_->steps[i].generation, false);
}

bool Sequence::IsActive() const {
    return state_ && !state_->killed && state_->next < state_->steps.size();
}

// --- The stage -------------------------------------------------------------------------------------

void TweenSystem::Update(int64_t scaledMicros, int64_t realMicros, uint64_t frame) {
    frame_ = frame;
    // Standalone tweens; tweens made during this pass (callbacks) start on the next frame.
    size_t count = tweens_.size();
    // Indexes a count fixed beforehand because callbacks can grow or move tweens_. A new tween may
    // still land in a lower free slot ahead of `i`; the createdFrame test holds it back.
    for (uint32_t i = 0; i < count; ++i) {
        Data& d = tweens_[i];
        if (!d.inUse || d.inSequence || d.createdFrame >= frame) continue;
        int64_t left = Advance(i, d.unscaled ? realMicros : scaledMicros);
        if (left >= 0) Finish(i, true);
    }
    // Sequences: each step hands its leftover time to the next.
    for (size_t s = 0; s < sequences_.size(); ++s) {
        // A copy of the pointer, not a reference: callbacks may start sequences or clear the list,
        // and this state must outlive both.
        std::shared_ptr<SequenceState> seq = sequences_[s];
        if (seq->killed || seq->createdFrame >= frame) continue;
        // Steps run on the sequence's clock; SetUnscaled on a tween inside it has no effect.
        int64_t budget = seq->unscaled ? realMicros : scaledMicros;
        while (!seq->killed && seq->next < seq->steps.size()) {
            // The group of steps that play together: `next` and the joined ones after it.
            size_t end = seq->next + 1;
            while (end < seq->steps.size() && seq->steps[end].joined) ++end;
            int64_t leftover = INT64_MAX;
            bool allDone = true;
            for (size_t k = seq->next; k < end && !seq->killed; ++k) {
                SequenceStep& step = seq->steps[k];
                if (!step.isTween) {
                    if (step.callback) {
                        // Emptied before the call so it runs once, even if a joined tween keeps
                        // the group going for more frames. Calling a local copy also allows the
                        // callback to append steps, which can move the vector and `step` with it.
                        auto cb = std::move(step.callback);
                        step.callback = nullptr;
                        cb();
                    }
                    continue;
                }
                Data* d = Get(step.slot, step.generation);
                // Also the case for a joined step that finished on an earlier frame; it no longer
                // holds the group up.
                if (!d) continue;                // killed (its node went)
                if (d->createdFrame >= frame) {  // made this frame: starts on the next
                    allDone = false;
                    continue;
                }
                int64_t left = Advance(step.slot, budget);
                if (left < 0) {
                    allDone = false;
                } else {
                    // The smallest leftover belongs to the step that ended last. If two joined
                    // steps end with 5000 and 2000 left, the next group starts with 2000.
                    leftover = std::min(leftover, left);
                    Finish(step.slot, true);
                }
            }
            if (!allDone) break;
            seq->next = end;
            // Still INT64_MAX when no tween ended here, as with a lone callback, so no time was
            // spent and the budget passes on whole.
            budget = leftover == INT64_MAX ? budget : leftover;
            if (seq->next >= seq->steps.size() && seq->onComplete && !seq->killed) {
                // Copied rather than moved because it runs each time the steps run out. If it
                // appends more, the loop carries on with them.
                auto cb = seq->onComplete;
                cb();
            }
        }
        if (seq->killed || seq->next >= seq->steps.size()) seq->playing = false;
    }
    std::erase_if(sequences_, [](const std::shared_ptr<SequenceState>& s) { return !s->playing; });
}

void TweenSystem::KillDestroyedTargets() {
    for (uint32_t i = 0; i < tweens_.size(); ++i) {
        Data& d = tweens_[i];
        if (!d.inUse || !d.target || !d.target->IsDestroyPending()) continue;
        // Read before Release, which clears the link. Release comes first so that KillSequence
        // finds this tween already stale and skips it.
        SequenceState* owner = d.sequence;
        Release(i);
        if (owner && !owner->killed) KillSequence(*owner);
    }
}

void TweenSystem::KillAll() {
    for (uint32_t i = 0; i < tweens_.size(); ++i)
        if (tweens_[i].inUse) Release(i);
    // The mark stops a sequence that Update is in the middle of playing, and makes later appends
    // through kept handles do nothing.
    for (auto& s : sequences_) s->killed = true;
    sequences_.clear();
}

}  // namespace engine
