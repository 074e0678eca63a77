/*
 * Drives coroutines through a real engine with chosen frame times and checks in which frame they
 * resume, what stops them and how many frames and routines stay alive. A typical test starts a
 * routine on a host behaviour, which runs it at once up to its first wait, then calls Step and
 * reads the result. Results come back through pointers to the test's own locals, so a local has to
 * outlive the last step in which its routine can still run.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "core/log/Log.h"
#include "engine/routine/FramePool.h"

using engine::NextFrame;
using engine::Routine;
using engine::WaitForSeconds;
using engine::WaitForSecondsRealtime;

namespace {

struct Routines : testing::Test {
    engine::Engine engine;
    enginetest::Host* host = engine.CreateNode("Host")->AddBehaviour<enginetest::Host>();
};

// The clock is read after the wait, so the value written is the time of the frame that resumed the
// routine, not the time the wait fell due.
Routine WaitThenMark(float seconds, double* resumedAt, const engine::Clock* clock) {
    co_await WaitForSeconds(seconds);
    *resumedAt = clock->time();
}

// With 0.3 s frames the clock reads 0.3, 0.6, 0.9, 1.2, so a 1 s wait ends at 1.2; with 0.25 s
// frames the fourth frame lands on 1.0 exactly.
struct FrameCase {
    float dt;
    double expected;  // scaled time of the first frame at or after 1 s
};

class OneSecondWait : public Routines, public testing::WithParamInterface<FrameCase> {};

TEST_P(OneSecondWait, ResumesOnTheFirstFrameAtOrAfterOneSecond) {
    // A negative value means "not resumed yet" and keeps the loop going. The bound of 200 frames
    // ends the test if the wait never finishes; the shortest frame, 0.05 s, needs just 20.
    double resumedAt = -1;
    host->StartCoroutine(WaitThenMark(1.0f, &resumedAt, &engine.clock()));
    for (int i = 0; i < 200 && resumedAt < 0; ++i) engine.Step(GetParam().dt);
    EXPECT_NEAR(resumedAt, GetParam().expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, OneSecondWait,
                         testing::Values(FrameCase{0.05f, 1.0}, FrameCase{0.3f, 1.2}, FrameCase{0.25f, 1.0},
                                         FrameCase{0.4f, 1.2}, FrameCase{1.0f, 1.0}, FrameCase{0.7f, 1.4}));

TEST_F(Routines, TimeScaleZeroHoldsScaledWaitsButNotRealtimeOnes) {
    double scaled = -1, real = -1;
    host->StartCoroutine(WaitThenMark(0.5f, &scaled, &engine.clock()));
    // The lambda takes its pointers as parameters instead of capturing them. The closure is a
    // temporary that dies with this statement, while parameters are copied into the coroutine
    // frame and still exist after the wait.
    host->StartCoroutine([](double* out, const engine::Clock* c) -> Routine {
        co_await WaitForSecondsRealtime(0.5f);
        *out = c->unscaledTime();
    }(&real, &engine.clock()));
    engine.clock().SetTimeScale(0);
    // 40 frames of 0.05 s are 2 s of unscaled time, well past the realtime wait, which ends on the
    // tenth frame at 0.5. Scaled time stays at 0 meanwhile.
    enginetest::StepN(engine, 40, 0.05f);
    EXPECT_LT(scaled, 0);
    EXPECT_NEAR(real, 0.5, 1e-9);
    engine.clock().SetTimeScale(1);
    enginetest::StepN(engine, 10, 0.05f);
    EXPECT_NEAR(scaled, 0.5, 1e-9);  // scaled time only started moving again
}

// Income-style rhythm: wait 1 s, count, start a new instance of itself.
class Ticker : public engine::Behaviour {
public:
    int count = 0;
    // The successor is started while this instance is still finishing, so it reaches its own wait
    // in the same frame. Its second has to count from the moment this wait was due, not from the
    // frame that resumed it: with 0.3 s frames the first resume comes at 1.2, and counting from
    // there would put the next one at 2.4 instead of 2.1 and lose beats over a minute.
    Routine Tick() {
        co_await WaitForSeconds(1.0f);
        ++count;
        StartCoroutine("Tick", Tick());
    }
};

TEST(RoutineRhythm, RepeatingRoutineKeepsItsBeatWhateverTheFrameRate) {
    int counts[4];
    const float dts[4] = {0.05f, 0.3f, 1.0f / 60.0f, 0.07f};
    for (int k = 0; k < 4; ++k) {
        engine::Engine e;
        auto* t = e.CreateNode("T")->AddBehaviour<Ticker>();
        t->StartCoroutine("Tick", t->Tick());
        // Time is summed in whole microseconds, so that rounding of the float frame time can't
        // pile up and move the end away from 60 s.
        int64_t target = engine::Clock::ToMicros(60.0), done = 0, step = engine::Clock::ToMicros(dts[k]);
        while (done < target) {
            // The last frame is cut to what is left. Frames of 0.07 s reach 59.99 s after 857
            // steps, and the final one is 0.01 s long, which lets the sixtieth tick fall due.
            int64_t now = std::min(step, target - done);
            e.Step(static_cast<float>(static_cast<double>(now) / 1e6));
            done += now;
        }
        counts[k] = t->count;
    }
    for (int k = 0; k < 4; ++k) EXPECT_EQ(counts[k], 60) << "frame " << dts[k];
}

// The waits fall due at 0.1, 0.2, 0.3, 0.4 and 0.5 s. A late routine keeps these due times, but
// gets a single resume in a frame however many of them have passed.
TEST_F(Routines, ResumesAtMostOncePerFrameEvenWhenBehind) {
    int ticks = 0;
    host->StartCoroutine([](int* n) -> Routine {
        for (;;) {
            co_await WaitForSeconds(0.1f);
            ++*n;
        }
    }(&ticks));
    engine.Step(0.5f);  // five waits due, one resume
    EXPECT_EQ(ticks, 1);
    engine.Step(0.01f);
    EXPECT_EQ(ticks, 2);  // catching up, one per frame, from the due times
    enginetest::StepN(engine, 3, 0.01f);
    EXPECT_EQ(ticks, 5);
    engine.Step(0.01f);  // caught up at 0.54 s: the next is due at 0.6 s
    EXPECT_EQ(ticks, 5);
}

// Both hosts run a routine called "A", so the name alone doesn't identify one. After the first
// step each counter is 1; three more steps bring b and other to 4 while a stays at 1.
TEST_F(Routines, StopByNameStopsOnlyThatNameOnThatHost) {
    int a = 0, b = 0, other = 0;
    auto loop = [](int* n) -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++*n;
        }
    };
    auto* host2 = engine.CreateNode("Host2")->AddBehaviour<enginetest::Host>();
    host->StartCoroutine("A", loop(&a));
    host->StartCoroutine("B", loop(&b));
    host2->StartCoroutine("A", loop(&other));
    engine.Step(0.016f);
    host->StopCoroutine("A");
    enginetest::StepN(engine, 3, 0.016f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(other, 4);
    host->StopAllCoroutines();
    engine.Step(0.016f);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(other, 5);
}

// Deactivating a host ends its routines instead of pausing them. Had the first loop come back with
// the node, the step after the restart would have raised n to 3, not 2.
TEST_F(Routines, DieWithTheirHostWhenDestroyedOrDeactivated) {
    int n = 0;
    auto loop = [](int* c) -> Routine {
        for (;;) {
            co_await NextFrame{};
            ++*c;
        }
    };
    host->StartCoroutine(loop(&n));
    engine.Step(0.016f);
    host->node()->SetActive(false);
    enginetest::StepN(engine, 3, 0.016f);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
    host->node()->SetActive(true);
    host->StartCoroutine(loop(&n));
    engine.Step(0.016f);
    EXPECT_EQ(n, 2);
    engine.Destroy(host->node());
    engine.Step(0.016f);  // the host goes at the end of this frame
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(Routines, StartingOnAnInactiveHostLogsAndStartsNothing) {
    core::LogCapture log;
    host->node()->SetActive(false);
    bool ran = false;
    // The lambda is called before StartCoroutine can refuse, yet ran stays false: calling a
    // routine only creates it suspended, and the body begins when it is started.
    auto h = host->StartCoroutine("Late", [](bool* r) -> Routine {
        *r = true;
        co_return;
    }(&ran));
    EXPECT_TRUE(h.IsNull());
    EXPECT_FALSE(ran);
    EXPECT_EQ(log.Count("not started"), 1u);
}

TEST_F(Routines, RunSynchronouslyToTheFirstWaitAndNestedRoutinesRunToTheirEnd) {
    std::vector<std::string> steps;
    auto inner = [](std::vector<std::string>* s) -> Routine {
        s->push_back("inner begin");
        co_await WaitForSeconds(0.1f);
        s->push_back("inner end");
    };
    // The inner lambda is passed by value, so the outer frame holds its own copy for as long as it
    // may be needed.
    host->StartCoroutine([](std::vector<std::string>* s, decltype(inner) in) -> Routine {
        s->push_back("outer begin");
        co_await in(s);
        s->push_back("outer end");
    }(&steps, inner));
    EXPECT_EQ(steps, (std::vector<std::string>{"outer begin", "inner begin"}));
    // Two frames of 0.05 s complete the 0.1 s wait. The end of the inner routine continues the
    // outer one in that same frame, with no extra frame between them.
    enginetest::StepN(engine, 2, 0.05f);
    EXPECT_EQ(steps, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(Routines, StoppingAnOuterRoutineFreesItsNestedOne) {
    size_t before = engine::FramePool::LiveFrames();
    auto inner = []() -> Routine { co_await WaitForSeconds(10); };
    auto h = host->StartCoroutine([](decltype(inner) in) -> Routine { co_await in(); }(inner));
    // One frame belongs to the outer routine and one to the nested routine it awaits. Comparing
    // with the count taken before leaves out frames held elsewhere.
    EXPECT_EQ(engine::FramePool::LiveFrames(), before + 2);
    host->StopCoroutine(h);
    EXPECT_EQ(engine::FramePool::LiveFrames(), before);
}

TEST_F(Routines, FixedUpdateAndEndOfFrameWaitsResumeInTheirStages) {
    std::vector<std::string> order;
    class Marker : public engine::Behaviour {
    public:
        std::vector<std::string>* o = nullptr;
        void Update() override { o->push_back("Update"); }
    };
    auto* m = engine.CreateNode("M")->AddBehaviour<Marker>();
    // Update writes through this pointer, so it has to be set before the first step.
    m->o = &order;
    engine.Step(0.001f);  // Start
    order.clear();
    host->StartCoroutine([](std::vector<std::string>* o) -> Routine {
        co_await engine::WaitForEndOfFrame{};
        o->push_back("EndOfFrame");
        co_await engine::WaitForFixedUpdate{};
        o->push_back("Fixed");
    }(&order));
    engine.Step(0.001f);  // end of this frame; no fixed step due yet
    engine.Step(0.03f);   // one fixed step, before Update
    EXPECT_EQ(order, (std::vector<std::string>{"Update", "EndOfFrame", "Fixed", "Update"}));
}

TEST_F(Routines, SteadyRhythmDoesNotGrowThePoolOrTheScheduler) {
    auto* t = engine.CreateNode("T")->AddBehaviour<Ticker>();
    t->StartCoroutine("Tick", t->Tick());
    // The first 5 s let the pool and the scheduler settle before the frame count is taken. The
    // 1000 frames after that replace the routine 50 times, and there is still just one running.
    enginetest::StepN(engine, 100, 0.05f);
    size_t live = engine::FramePool::LiveFrames();
    enginetest::StepN(engine, 1000, 0.05f);
    EXPECT_EQ(engine::FramePool::LiveFrames(), live);
    EXPECT_EQ(engine.routines().RunningCount(), 1u);
    // 1100 frames of 0.05 s are 55 s, one tick for each.
    EXPECT_EQ(t->count, 55);
}

}  // namespace
