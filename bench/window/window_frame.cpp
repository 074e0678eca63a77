// The game scene through the window's own renderer (SDL's offscreen video driver and software
// renderer, the window of the desktop's default size), early and late in a game, 600 frames of 1/60 s
// each: the engine's step and the window's drawing and showing, as in play.
//   Idle:  nothing touched (the character's idle motion, incomes ticking); beside it the same with the
//          whole canvas drawn every frame
//   Tap:   a frame with a training tap and its floating label, the taps ten a second
//   Panel: the frames of the muscle panel sliding open and closed, pressed every 14 frames
// Counters: redrawn_px (canvas pixels drawn again per frame, mean), canvas_px (the whole canvas),
// skipped (share of frames neither drawn nor shown), worst_ms (the slowest timed frame).
// Run on one core: taskset -c 3 build/bench/bench_window
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/log/Log.h"
#include "core/save/DataMgr.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "game/GameBehaviours.h"
#include "game/popup/PopupMgr.h"
#include "harnok-sim/LateGameState.h"
#include "platform/render/WindowRenderer.h"

namespace {

using Quellin::Global::GLOBAL;
using Steady = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
const engine::Vec2 kTrainingSpot{0, 60};

// The game scene drawn into a window, early (a new game past its tutorial) or late (the late-game save).
class WindowScene {
public:
    explicit WindowScene(bool late, bool onlyChanges = true) {
        GLOBAL::ResetForTests();
        engine::HarnessOptions o;
        o.scene = "GameScene";
        if (late) {
            char pattern[] = "/tmp/harnok-bench-window-XXXXXX";
            if (mkdtemp(pattern)) saveDir_ = pattern;
            std::string error;
            if (!harnok::WriteLateGameSave(saveDir_, o.start, error)) core::Log::Error("bench: " + error);
        }
        o.setup = [this, late](engine::Engine& e) {
            Prj::Game::RegisterGameBehaviours(e.registry());
            data_ = std::make_unique<Quellin::Manager::DataMgr>(
                late ? (saveDir_ / "save.db").string() : std::string(core::SaveStore::kInMemory));
            data_->LoadData(false);
            GLOBAL::bTutoCompleted = true;
            GLOBAL::bTutoProcess.fill(true);
        };
        h_ = std::make_unique<engine::SceneHarness>(o);
        engine::WindowRenderer::Options options;
        options.onlyChanges = onlyChanges;
        window_ = std::make_unique<engine::WindowRenderer>(options);
        int pw = 0, ph = 0;
        window_->DrawableSize(pw, ph);
        engine().camera().SetScreenSize(pw, ph);
        engine().SetRenderBackend(window_.get());
        h_->StepFrames(3);
        if (auto* pm = Prj::Popup::PopupMgr::Inst) pm->HidePopupNow();
        h_->StepSeconds(2.0, kFrame);  // the first incomes and the HUD's first refresh
        if (auto* pm = Prj::Popup::PopupMgr::Inst) pm->HidePopupNow();
        h_->StepFrames(40);  // the unchanging bottom settles
    }
    ~WindowScene() {
        engine().SetRenderBackend(nullptr);
        h_.reset();
        window_.reset();
        data_.reset();
        GLOBAL::ResetForTests();
        std::error_code ec;
        if (!saveDir_.empty()) std::filesystem::remove_all(saveDir_, ec);
    }
    bool IsOpen() const { return window_->IsOpen(); }
    engine::Engine& engine() { return h_->engine(); }
    engine::SceneHarness& harness() { return *h_; }
    engine::WindowRenderer& window() { return *window_; }

private:
    std::filesystem::path saveDir_;
    std::unique_ptr<Quellin::Manager::DataMgr> data_;
    std::unique_ptr<engine::SceneHarness> h_;
    std::unique_ptr<engine::WindowRenderer> window_;
};

template <typename F>
double Timed(F f) {
    const auto t0 = Steady::now();
    f();
    return std::chrono::duration<double, std::milli>(Steady::now() - t0).count();
}

// Runs `frame(i)` for each iteration (it gives the milliseconds of its timed part, for the worst frame);
// the other counters come from the window's own counts.
template <typename Frame>
void RunFrames(benchmark::State& state, WindowScene& scene, Frame frame) {
    engine::WindowRenderer& w = scene.window();
    const uint64_t skipped = w.FramesSkipped(), shown = w.FramesPresented();
    double redrawn = 0, worst = 0;
    int64_t i = 0;
    for (auto _ : state) {
        worst = std::max(worst, frame(i++));
        redrawn += static_cast<double>(w.PixelsRedrawn());
    }
    int pw = 0, ph = 0;
    w.DrawableSize(pw, ph);
    const double frames = static_cast<double>(std::max<int64_t>(i, 1));
    state.counters["redrawn_px"] = redrawn / frames;
    state.counters["canvas_px"] = static_cast<double>(pw) * ph;
    state.counters["skipped"] =
        static_cast<double>(w.FramesSkipped() - skipped) /
        static_cast<double>(w.FramesSkipped() - skipped + w.FramesPresented() - shown);
    state.counters["worst_ms"] = worst;
}

void BM_WindowIdleFrame(benchmark::State& state) {
    WindowScene scene(state.range(0) != 0);
    if (!scene.IsOpen()) return state.SkipWithError("no window (SDL's offscreen video driver)");
    RunFrames(state, scene, [&](int64_t) { return Timed([&] { scene.engine().Step(kFrame); }); });
}

// The same frames with the whole canvas drawn and shown every time, as the window did before it drew
// only what changed: the ratio to BM_WindowIdleFrame is what drawing only the changes saves.
void BM_WindowIdleFrameWholeCanvas(benchmark::State& state) {
    WindowScene scene(state.range(0) != 0, false);
    if (!scene.IsOpen()) return state.SkipWithError("no window (SDL's offscreen video driver)");
    RunFrames(state, scene, [&](int64_t) { return Timed([&] { scene.engine().Step(kFrame); }); });
}

void BM_WindowTapFrame(benchmark::State& state) {
    WindowScene scene(state.range(0) != 0);
    if (!scene.IsOpen()) return state.SkipWithError("no window (SDL's offscreen video driver)");
    engine::SceneHarness& h = scene.harness();
    RunFrames(state, scene, [&](int64_t) {
        const double ms = Timed([&] { h.Tap(kTrainingSpot); });  // the timed frame
        state.PauseTiming();
        h.StepFrames(5);  // ten taps a second
        state.ResumeTiming();
        return ms;
    });
}

void BM_WindowPanelFrame(benchmark::State& state) {
    WindowScene scene(state.range(0) != 0);
    if (!scene.IsOpen()) return state.SkipWithError("no window (SDL's offscreen video driver)");
    engine::SceneHarness& h = scene.harness();
    bool pressed = true;
    RunFrames(state, scene, [&](int64_t i) {
        return Timed([&] {
            if (i % 14 == 0)
                pressed = h.Press("Canvas/BottomBar/BtnMuscle") && pressed;  // opens, then closes: one frame
            else
                scene.engine().Step(kFrame);
        });
    });
    if (!pressed) state.SkipWithError("the muscle panel's button could not be pressed");
}

#define WINDOW_BENCH(name) \
    BENCHMARK(name)->ArgName("late")->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMillisecond)
WINDOW_BENCH(BM_WindowIdleFrame);
WINDOW_BENCH(BM_WindowIdleFrameWholeCanvas);
WINDOW_BENCH(BM_WindowTapFrame);
WINDOW_BENCH(BM_WindowPanelFrame);

}  // namespace

int main(int argc, char** argv) {
    // A window without a display, and no sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    core::Log::SetConsoleLevel(core::LogLevel::Warn);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
