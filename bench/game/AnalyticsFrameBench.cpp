// Frame times of the composed game scene while analytics records 100 events a second, against the same
// scene recording none: the report costs the frame a queue push, the line is made and written by a
// worker. With the uploader on, its server either answers after 5 s or is down; posts go every second,
// and no frame waits for them. Frames are drawn by the software renderer off-screen, as a window's
// frame is (drawn = 1), or not drawn at all (drawn = 0: the bare cost of the logic, about a
// microsecond, to which the push is then a visible share). Reported: frame p50 and p99 with and
// without the events, and their ratio (goals for drawn frames: p99 ratio at most 1.05 without a
// server, 1.1 with the slow one).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/save/DataMgr.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "platform/render/OffscreenRenderer.h"
#include "services/analytics/AnalyticsMgr.h"
#include "support/BenchGameScene.h"

namespace {

using Quellin::Global::GLOBAL;
using Quellin::Manager::AnalyticsMgr;

enum Server { kNoUploader, kSlowServer, kDeadServer };

struct FrameTimes {
    double p50 = 0, p99 = 0;
};

FrameTimes Percentiles(std::vector<double> t) {
    std::sort(t.begin(), t.end());
    return {t[t.size() / 2], t[t.size() * 99 / 100]};
}

// `seconds` of 60 fps frames in the game scene, `eventsPerSecond` analytics events spread over them.
FrameTimes RunScene(double seconds, int eventsPerSecond, bool drawn) {
    auto scene = std::make_unique<benchsupport::BenchGameScene>();
    engine::Engine& e = scene->engine();
    std::unique_ptr<engine::OffscreenRenderer> canvas;
    if (drawn) {
        canvas = std::make_unique<engine::OffscreenRenderer>();
        e.SetRenderBackend(canvas.get());
    }
    const engine::Vec2 screen = e.camera().CanvasToScreen({0, 60});
    constexpr float kFrame = 1.0f / 60.0f;
    const int frames = static_cast<int>(seconds * 60);
    std::vector<double> times;
    times.reserve(static_cast<size_t>(frames));
    double owed = 0;
    for (int f = 0; f < frames; ++f) {
        const auto start = std::chrono::steady_clock::now();
        if (f % 12 == 0) {  // five taps a second, as a player trains
            e.PostPointer({engine::PointerPhase::Down, 0, screen});
            e.PostPointer({engine::PointerPhase::Up, 0, screen});
        }
        for (owed += eventsPerSecond * kFrame; owed >= 1; owed -= 1)
            AnalyticsMgr::SendAnalyticsEvt("Muscle_LevelUp",
                                           {{"MUSCLE_TYPE", "3"}, {"GAME_LEVEL", std::to_string(f)}});
        e.Step(kFrame);
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    e.SetRenderBackend(nullptr);
    scene.reset();
    return Percentiles(std::move(times));
}

void BM_FrameWithAnalytics(benchmark::State& state) {
    const auto server = static_cast<Server>(state.range(0));
    const bool drawn = state.range(1) != 0;
    const double seconds = drawn ? 10 : 20;
    setenv("HARNOK_AD_SERVICE", "mockup", 1);
    httplib::Server slow;
    std::thread serverThread;
    if (server == kSlowServer) {
        slow.Post("/events", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::seconds(5));
            res.status = 200;
        });
        const int port = slow.bind_to_any_port("127.0.0.1");
        serverThread = std::thread([&] { slow.listen_after_bind(); });
        setenv("HARNOK_ANALYTICS_URL", ("http://127.0.0.1:" + std::to_string(port) + "/events").c_str(), 1);
    } else if (server == kDeadServer) {
        setenv("HARNOK_ANALYTICS_URL", "http://127.0.0.1:9/events", 1);  // the discard port: nothing listens
    } else {
        unsetenv("HARNOK_ANALYTICS_URL");
    }
    setenv("HARNOK_ANALYTICS_INTERVAL", "1", 1);
    FrameTimes quiet, busy;
    for (auto _ : state) {
        // Alternating rounds, so that the load of the machine falls on both alike; the medians count.
        std::vector<double> quietP99, busyP99, quietP50, busyP50;
        for (int round = 0; round < 3; ++round) {
            const FrameTimes q = RunScene(seconds, 0, drawn), b = RunScene(seconds, 100, drawn);
            quietP99.push_back(q.p99);
            busyP99.push_back(b.p99);
            quietP50.push_back(q.p50);
            busyP50.push_back(b.p50);
        }
        for (auto* v : {&quietP99, &busyP99, &quietP50, &busyP50}) std::sort(v->begin(), v->end());
        quiet = {quietP50[1], quietP99[1]};
        busy = {busyP50[1], busyP99[1]};
    }
    state.counters["p50_us_none"] = quiet.p50;
    state.counters["p50_us_100ev"] = busy.p50;
    state.counters["p99_us_none"] = quiet.p99;
    state.counters["p99_us_100ev"] = busy.p99;
    state.counters["p99_ratio"] = busy.p99 / quiet.p99;
    if (server == kSlowServer) {
        slow.stop();
        serverThread.join();
    }
    unsetenv("HARNOK_ANALYTICS_URL");
    unsetenv("HARNOK_ANALYTICS_INTERVAL");
}
BENCHMARK(BM_FrameWithAnalytics)
    ->ArgNames({"server", "drawn"})
    ->ArgsProduct({{kNoUploader, kSlowServer, kDeadServer}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// What one report costs the frame: the common properties and the queue push (the worker writes).
void BM_SendAnalyticsEvent(benchmark::State& state) {
    setenv("HARNOK_AD_SERVICE", "mockup", 1);
    unsetenv("HARNOK_ANALYTICS_URL");
    engine::HarnessOptions o;
    o.scene = "";
    o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
    engine::SceneHarness h(o);
    engine::Node* node = h.engine().CreateNode("Analytics");
    auto* mgr = node->AddBehaviour<AnalyticsMgr>();
    int level = 0;
    for (auto _ : state) {
        AnalyticsMgr::SendAnalyticsEvt("Muscle_LevelUp",
                                       {{"MUSCLE_TYPE", "3"}, {"GAME_LEVEL", std::to_string(++level)}});
        if (level % 256 == 0) h.StepFrames(1);  // the frame loop's kick, as in play
    }
    mgr->Flush();
}
BENCHMARK(BM_SendAnalyticsEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
