// A simulated day of the game scene with the app event reporter's server down the whole time (a port
// on 127.0.0.1 where nothing listens), against the same day without the reporter. The reporter gets
// session_start and an event every ten simulated minutes; every send fails and is retried after 3, 6,
// 9, … s on the reporter's own routine, the request itself on the HTTP worker thread. Reported: frame p50
// and p99 with and without the reporter and their ratio (goal p99 ratio ≤ 1.1), the events kept at the
// end (none may be lost), the send attempts and the restore file's size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/save/DataMgr.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"
#include "engine/files/DataDir.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "sdk/appevent/AppEventLogHandler.h"
#include "sdk/appevent/AppEventMgr.h"
#include "services/http/CurlHttpPut.h"
#include "support/BenchGameScene.h"

namespace {

using Quellin::Global::GLOBAL;
using Tarvik::AppEvent::AppEventMgr;

struct DayResult {
    double p50 = 0, p99 = 0;
    size_t kept = 0, reported = 0, attempts = 0;
    uintmax_t restoreBytes = 0;
};

DayResult RunDay(double seconds, bool reporter) {
    auto scene = std::make_unique<benchsupport::BenchGameScene>();
    DayResult r;
    if (reporter) {
        Tarvik::AppEvent::AppEventSettings s;
        s.liveHost = "http://127.0.0.1:9";  // the discard port: nothing listens
        s.appId = s.keyAppId = "com.harnok.game";
        s.apiKeyAos = "Qm7tRw2LpZx9HcV4nKd8YsJf3GbT6aUe";
        s.timeoutSeconds = 2;
        AppEventMgr::UseSettings(s);
        AppEventMgr::UseTransport(Quellin::Platform::MakeCurlHttpPut());
        AppEventMgr::Initialize("bench-device", std::make_shared<Prj::Util::AppEventLogHandler>());
        r.reported = 1;
    }
    engine::Engine& e = scene->engine();
    constexpr float kFrame = 0.05f;
    const long frames = static_cast<long>(seconds / kFrame);
    const long tenMinutes = static_cast<long>(600 / kFrame);
    std::vector<double> times;
    times.reserve(static_cast<size_t>(frames));
    for (long f = 0; f < frames; ++f) {
        const auto start = std::chrono::steady_clock::now();
        if (reporter && f % tenMinutes == tenMinutes - 1) {
            AppEventMgr::LevelClearEvent(
                std::vector<Tarvik::AppEvent::EvParam>{{"level", static_cast<int>(f)}});
            ++r.reported;
        }
        e.Step(kFrame);
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    if (reporter) {
        r.kept = AppEventMgr::InstanceOrNull()->_sendDataList.size();
        r.attempts = static_cast<size_t>(AppEventMgr::InstanceOrNull()->_retryCnt);
        scene->h->StepFrames(1);  // the restore file is written at the end of the frame
        std::error_code ec;
        r.restoreBytes = std::filesystem::file_size(engine::DataDir::File("AppEventRestore.json"), ec);
        AppEventMgr::UseSettings(std::nullopt);
        AppEventMgr::UseTransport(nullptr);
    }
    scene.reset();
    std::sort(times.begin(), times.end());
    r.p50 = times[times.size() / 2];
    r.p99 = times[times.size() * 99 / 100];
    return r;
}

void BM_DayWithTheEventServerDown(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    setenv("HARNOK_AD_SERVICE", "mockup", 1);
    DayResult without, with;
    for (auto _ : state) {
        without = RunDay(seconds, false);
        with = RunDay(seconds, true);
    }
    state.counters["p50_us_without"] = without.p50;
    state.counters["p50_us_with"] = with.p50;
    state.counters["p99_us_without"] = without.p99;
    state.counters["p99_us_with"] = with.p99;
    state.counters["p99_ratio"] = with.p99 / without.p99;
    state.counters["reported"] = static_cast<double>(with.reported);
    state.counters["kept"] = static_cast<double>(with.kept);
    state.counters["lost"] = static_cast<double>(with.reported - with.kept);
    state.counters["failed_in_a_row"] = static_cast<double>(with.attempts);
    state.counters["restore_bytes"] = static_cast<double>(with.restoreBytes);
}
BENCHMARK(BM_DayWithTheEventServerDown)
    ->ArgName("sim_s")
    ->Arg(86400)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
