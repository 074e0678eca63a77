// What the open debug console costs a window frame: the same frame drawn by the real window renderer
// (SDL's offscreen video driver, software renderer) with the console closed and open over it, the
// console holding a full log view. Reported per frame: the whole frame both ways and the console's
// share (goal: the console's part at most 1 ms on one core).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "core/log/Log.h"
#include "engine/harness/SceneHarness.h"
#include "platform/input/SdlEventPump.h"
#include "platform/render/WindowRenderer.h"
#include "runner/DebugOverlay.h"
#include "sdk/debug/DebugConsole.h"

namespace {

Tarvik::Util::DebugConsole* g_console = nullptr;
Tarvik::Util::DebugConsole* BenchConsole() {
    return g_console;
}

double MicrosPerFrame(engine::WindowRenderer& window, engine::SceneHarness& h, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) window.Draw(h.engine().BuildDrawList(), h.engine().camera());
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
           frames;
}

void BM_ConsoleFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    core::Log::SetConsoleLevel(core::LogLevel::Error);
    Tarvik::Util::DebugConsole console;
    g_console = &console;
    for (int i = 0; i < 400; ++i)
        core::Log::Info("a log line of the kind the game writes, number " + std::to_string(i));
    engine::HarnessOptions o;
    o.scene = "TestScene";
    engine::SceneHarness h(o);
    engine::WindowRenderer::Options wo;
    wo.software = true;
    engine::WindowRenderer window(wo);
    engine::SdlEventPump pump(h.engine(), window);
    harnok::DebugOverlay overlay(window, pump, &BenchConsole);
    double closed = 0, open = 0;
    for (auto _ : state) {
        closed = MicrosPerFrame(window, h, 120);
        SDL_Event grave{};
        grave.type = SDL_KEYDOWN;
        grave.key.keysym.scancode = SDL_SCANCODE_GRAVE;
        overlay.TakeEvent(grave);
        open = MicrosPerFrame(window, h, 120);
        overlay.TakeEvent(grave);
    }
    state.counters["frame_us_closed"] = closed;
    state.counters["frame_us_open"] = open;
    state.counters["console_us"] = open - closed;
    g_console = nullptr;
}
BENCHMARK(BM_ConsoleFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
