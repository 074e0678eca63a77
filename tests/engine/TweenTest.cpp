/*
 * Drives an engine frame by frame and checks tweens, sequences and easing curves by the node
 * values and callbacks they leave behind. A test makes tweens through the fixture's tween system,
 * advances time with Step or Run, then reads the node, a callback's record or the handle. The
 * parameterised suite checks end values for many kinds of tween with one test body, while the
 * single tests cover frame timing, pausing, chaining, node destruction and killing. Tests that
 * check exact values midway ask for linear easing, since the default curve is not proportional to
 * time.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EngineTestSupport.h"

namespace {

struct Tweens : testing::Test {
    // Must stay the first member: the node and the tween system below are both obtained from it
    // during initialisation.
    engine::Engine engine;
    engine::Node* node = engine.CreateNode("N");
    engine::TweenSystem& tw = engine.tweens();
    // Steps whole frames of dt until the time is used up. The small margin keeps rounding in the
    // summed floats from adding a frame: Run(0.3f) makes six steps of 0.05, even if the sum lands
    // just under 0.3.
    void Run(float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds - 1e-6f; t += dt) engine.Step(dt);
    }
};

// One row of the parameterised test: make starts the tween, and read picks the single float that
// is compared with expected after it has ended.
struct EndCase {
    const char* name;
    std::function<engine::Tween(engine::TweenSystem&, engine::Node*)> make;
    std::function<float(const engine::Node&)> read;
    float expected;
};

// Supplies the readable suffix of each test name. googletest accepts only unique names of letters,
// digits and underscores here, so a new row needs a name of that form.
std::string CaseName(const testing::TestParamInfo<EndCase>& param) {
    return param.param.name;
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TweenEnds : public Tweens, public testing::WithParamInterface<EndCase> {};

TEST_P(TweenEnds, ReachExactlyTheirEndValueAndCompleteOnce) {
    // Starting values differ from the targets, so a tween that does nothing cannot pass as a move.
    // The y of 6 is also what the MoveLocalXKeepsY row expects to find unchanged.
    node->localPosition = {5, 6, 7};
    node->localScale = {1, 1, 1};
    // The text, sprite and fill parts must exist before the tween is made, because the read
    // functions dereference them.
    node->text = engine::Text{};
    node->sprite = engine::Sprite{};
    node->fill = engine::ImageFill{.amount = 0};
    int completed = 0;
    GetParam().make(tw, node).OnComplete([&] { ++completed; });
    // Six frames for tweens of 0.2 s, which need four, so the value must also hold after the end.
    Run(0.3f);
    EXPECT_FLOAT_EQ(GetParam().read(*node), GetParam().expected);
    EXPECT_EQ(completed, 1);
    // Further frames would expose a completion that fires again or a finished tween that is still
    // counted as playing.
    Run(0.3f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tw.PlayingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TweenEnds,
    testing::Values(EndCase{"MoveLocalY", [](auto& sys, auto* n) { return sys.MoveLocalY(n, 1.75f, 0.2f); },
                            [](const engine::Node& n) { return n.localPosition.y; }, 1.75f},
                    EndCase{"MoveLocalX", [](auto& sys, auto* n) { return sys.MoveLocalX(n, 550, 0.2f); },
                            [](const engine::Node& n) { return n.localPosition.x; }, 550.0f},
                    EndCase{"MoveLocalXKeepsY",
                            [](auto& sys, auto* n) { return sys.MoveLocalX(n, 550, 0.2f); },
                            [](const engine::Node& n) { return n.localPosition.y; }, 6.0f},
                    EndCase{"MoveLocal",
                            [](auto& sys, auto* n) {
                                return sys.MoveLocal(n, {1, 2, 3}, 0.2f);
                            },
                            [](const engine::Node& n) { return n.localPosition.z; }, 3.0f},
                    EndCase{"MoveLocalArrivesOnEveryAxis",
                            [](auto& sys, auto* n) {
                                return sys.MoveLocal(n, {1, 2, 3}, 0.2f);
                            },
                            [](const engine::Node& n) {
                                // Packs three axes into one float, so a single comparison covers
                                // them all: 1 * 100 + 2 * 10 + 3 = 123. The starting position
                                // would read 567.
                                return n.localPosition.x * 100 + n.localPosition.y * 10 + n.localPosition.z;
                            },
                            123.0f},
                    EndCase{"Scale", [](auto& sys, auto* n) { return sys.Scale(n, 1.5f, 0.2f); },
                            [](const engine::Node& n) { return n.localScale.x; }, 1.5f},
                    EndCase{"FadeText", [](auto& sys, auto* n) { return sys.FadeText(n, 0, 0.2f); },
                            [](const engine::Node& n) { return n.text->color.a; }, 0.0f},
                    EndCase{"FadeImage", [](auto& sys, auto* n) { return sys.FadeImage(n, 0.25f, 0.2f); },
                            [](const engine::Node& n) { return n.sprite->color.a; }, 0.25f},
                    EndCase{"Fill", [](auto& sys, auto* n) { return sys.FillAmount(n, 1, 0.2f); },
                            [](const engine::Node& n) { return n.fill->amount; }, 1.0f},
                    EndCase{"Jump",
                            [](auto& sys, auto* n) {
                                // The expected y is the target's -40, so nothing of the arc may
                                // remain at the end.
                                return sys.JumpLocal(n, {100, -40, 0}, 300, 1, 0.2f);
                            },
                            [](const engine::Node& n) { return n.localPosition.y; }, -40.0f},
                    EndCase{"PunchComesBack",
                            [](auto& sys, auto* n) {
                                // A punch has no target of its own: the expected 1 is the scale
                                // the test body set beforehand.
                                return sys.PunchScale(n, {0.15f, 0.15f, 0.15f}, 0.2f, 10, 1);
                            },
                            [](const engine::Node& n) { return n.localScale.x; }, 1.0f}),
    CaseName);

class MoverOnStart : public engine::Behaviour {
public:
    // Runs inside Step, so the tween is born in the middle of a frame, unlike those a test makes
    // between frames.
    void Start() override { engine().tweens().MoveLocalX(node(), 100, 0.2f).SetEase(engine::Ease::Linear); }
};

TEST_F(Tweens, StartOnTheFrameAfterTheyAreMadeAndTakeTheirWholeDuration) {
    node->AddBehaviour<MoverOnStart>();
    engine.Step(0.05f);  // made in this frame's start stage: not advanced yet
    EXPECT_FLOAT_EQ(node->localPosition.x, 0);
    // The first advance covers 0.05 of 0.2 s, a quarter of the way to 100. Two more frames give 75
    // and the fourth gives 100, so the frame of creation costs no duration.
    engine.Step(0.05f);
    EXPECT_FLOAT_EQ(node->localPosition.x, 25);
    Run(0.1f);
    EXPECT_FLOAT_EQ(node->localPosition.x, 75);
    engine.Step(0.05f);
    EXPECT_FLOAT_EQ(node->localPosition.x, 100);
}

TEST_F(Tweens, MadeBetweenFramesAdvanceInTheNextFrame) {
    tw.MoveLocalX(node, 100, 0.2f).SetEase(engine::Ease::Linear);
    engine.Step(0.05f);
    EXPECT_FLOAT_EQ(node->localPosition.x, 25);
}

TEST_F(Tweens, UnscaledTweensPlayWhileTimeScaleIsZeroAndScaledOnesHold) {
    engine::Node* other = engine.CreateNode("O");
    tw.Scale(node, 2, 0.2f).SetUnscaled();
    tw.Scale(other, 2, 0.2f);
    // Set after both tweens exist, so the scale has to be applied as they play, not fixed when
    // they are made.
    engine.clock().SetTimeScale(0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(node->localScale.x, 2);
    EXPECT_FLOAT_EQ(other->localScale.x, 1);
}

TEST_F(Tweens, PunchSwingsBothWaysAndEndsOnItsStart) {
    node->localScale = {1, 1, 1};
    tw.PunchScale(node, {0.15f, 0.15f, 0.15f}, 0.5f, 2, 1);
    float hi = 1, lo = 1;
    // Sixty steps of 0.01 s outlast the 0.5 s punch, so the loop samples the whole swing and its
    // return.
    for (int i = 0; i < 60; ++i) {
        engine.Step(0.01f);
        hi = std::max(hi, node->localScale.x);
        lo = std::min(lo, node->localScale.x);
    }
    EXPECT_GT(hi, 1.05f);
    EXPECT_LT(lo, 0.97f);
    // The peak may not exceed the start plus the punch, 1 + 0.15, apart from rounding.
    EXPECT_LE(hi, 1.15f + 1e-5f);
    EXPECT_FLOAT_EQ(node->localScale.x, 1);
}

TEST_F(Tweens, PunchWithoutElasticityNeverDipsBelowStart) {
    node->localScale = {1, 1, 1};
    tw.PunchScale(node, {0.3f, 0.3f, 0.3f}, 0.53f, 1, 0);
    float lo = 1;
    for (int i = 0; i < 60; ++i) {
        engine.Step(0.01f);
        lo = std::min(lo, node->localScale.x);
    }
    // The minimum begins at 1 and can only fall, so equality means no sampled frame went below the
    // starting scale.
    EXPECT_FLOAT_EQ(lo, 1);
}

TEST_F(Tweens, SequencePlaysStepsInOrderHandingOnLeftoverTime) {
    std::vector<std::string> events;
    node->localScale = {0.01f, 0.01f, 0.01f};
    auto seq = tw.CreateSequence();
    // Only the sequence is marked unscaled, yet its steps must play while the time scale is zero.
    seq.Append(
           tw.Scale(node, 1, 0.1f).SetEase(engine::Ease::Linear).OnComplete([&] { events.push_back("up"); }))
        .Append(tw.PunchScale(node, {0.15f, 0.15f, 0.15f}, 0.1f, 10, 1).OnComplete([&] {
            events.push_back("punch");
        }))
        .AppendCallback([&] { events.push_back("callback"); })
        .SetUnscaled()
        .OnComplete([&] { events.push_back("done"); });
    engine.clock().SetTimeScale(0);  // a popup opening over a paused game
    engine.Step(0.15f);              // 0.1 s of scale-up and 0.05 s into the punch
    EXPECT_EQ(events, (std::vector<std::string>{"up"}));
    engine.Step(0.05f);
    // The punch has 0.05 s left only because the first frame's surplus was passed on. The callback
    // and the completion take no time, so they follow in the same frame.
    EXPECT_EQ(events, (std::vector<std::string>{"up", "punch", "callback", "done"}));
    // The punch was made while the scale was 0.01, so ending on 1 shows that it takes its start
    // value when its turn comes.
    EXPECT_FLOAT_EQ(node->localScale.x, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Tweens, SequenceAcceptsStepsAfterItHasRunOut) {
    int completions = 0;
    auto seq = tw.CreateSequence();
    seq.OnComplete([&] { ++completions; });
    // The sequence is still empty here, so it runs out before the move is appended. Completion
    // must be reported once over the whole test.
    Run(0.2f);
    seq.Append(tw.MoveLocalX(node, 550, 0.2f));
    Run(0.3f);
    EXPECT_FLOAT_EQ(node->localPosition.x, 550);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, TweensOfADestroyedNodeEndSilently) {
    bool completed = false;
    tw.MoveLocalY(node, 700, 0.9f).OnComplete([&] { completed = true; });
    engine.Step(0.05f);
    engine.Destroy(node);
    engine.Step(0.05f);
    // Longer than the 0.9 s move, so a surviving tween would have completed by now.
    Run(1.0f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tw.PlayingCount(), 0u);
}

TEST_F(Tweens, SequenceWhoseNodeIsDestroyedEndsWithoutItsCallbacks) {
    // A popup destroyed by a scene change while it is still opening.
    bool completed = false, called = false;
    auto seq = tw.CreateSequence();
    seq.Append(tw.Scale(node, 1, 0.1f))
        .Append(tw.PunchScale(node, {0.15f, 0.15f, 0.15f}, 0.1f))
        .AppendCallback([&] { called = true; })
        .OnComplete([&] { completed = true; });
    engine.Step(0.05f);
    // Half of the first step has played, so the punch, the callback and the completion are all
    // still pending and must be dropped together.
    engine.Destroy(node);
    Run(0.5f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(tw.PlayingCount(), 0u);
}

TEST_F(Tweens, ValueTweenWithATargetDiesWithIt) {
    float last = -1;
    // The setter writes to a local, not to the node; passing the node as the last argument is what
    // ties the tween's life to it.
    tw.Value(
        0, 100, 1, [&](float v) { last = v; }, node);
    engine.Step(0.1f);
    EXPECT_GT(last, 0);
    engine.Destroy(node);
    engine.Step(0.1f);  // the node goes at the end of this frame
    float seen = last;
    Run(1.0f);
    EXPECT_FLOAT_EQ(last, seen);
}

TEST_F(Tweens, KillWithCompleteJumpsToTheEnd) {
    bool completed = false;
    auto t = tw.MoveLocalY(node, 10, 1);
    t.OnComplete([&] { completed = true; });
    // No frame is stepped in this test, so the end value and the completion must both arrive
    // within this call.
    t.Kill(true);
    EXPECT_FLOAT_EQ(node->localPosition.y, 10);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);  // stale handle: nothing
}

TEST_F(Tweens, CompletionCanStartTheNextTween) {
    // Chained steps, as the intro cuts chain their moves.
    tw.MoveLocalX(node, 10, 0.1f).OnComplete([&] { tw.MoveLocalY(node, 20, 0.1f); });
    Run(0.5f);
    EXPECT_FLOAT_EQ(node->localPosition.x, 10);
    EXPECT_FLOAT_EQ(node->localPosition.y, 20);
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on the enumerators being contiguous from zero with OutBounce last; a curve added
    // after it needs a new upper bound to be covered.
    for (int e = 0; e <= static_cast<int>(engine::Ease::OutBounce); ++e) {
        auto ease = static_cast<engine::Ease>(e);
        EXPECT_FLOAT_EQ(engine::EaseValue(ease, 0), 0) << e;
        EXPECT_FLOAT_EQ(engine::EaseValue(ease, 1), 1) << e;
    }
    EXPECT_GT(engine::EaseValue(engine::kDefaultEase, 0.5f), 0.5f);  // smooth out: fast start
}

}  // namespace
