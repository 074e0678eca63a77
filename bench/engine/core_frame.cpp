// Cost of one headless engine frame: a scene of 500 active nodes with 50 running routines and 50
// tweens, and an idle scene. Reports heap allocations per frame in the steady state (the goal is none:
// routine frames are pooled and waits allocate nothing).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/Engine.h"
#include "engine/scene/Behaviour.h"

namespace {
std::atomic<size_t> gAllocations{0};
}

// Counting replacement of the global allocator (GCC cannot see that malloc and free pair up here).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

class Ticker : public engine::Behaviour {
public:
    int ticks = 0;
    // Half wait in a loop, half start a new instance of themselves (the income routines do that).
    engine::Routine Loop(float period) {
        for (;;) {
            co_await engine::WaitForSeconds(period);
            ++ticks;
        }
    }
    engine::Routine Again(float period) {
        co_await engine::WaitForSeconds(period);
        ++ticks;
        StartCoroutine("Again", Again(period));
    }
    void Update() override { benchmark::DoNotOptimize(ticks); }
};

void BuildScene(engine::Engine& e, int nodes, int routines, int tweens) {
    engine::Node* canvas = e.CreateNode("Canvas");
    std::vector<engine::Node*> all;
    for (int i = 0; i < nodes - 1; ++i) {
        engine::Node* parent = all.empty() || i % 10 == 0 ? canvas : all[static_cast<size_t>(i / 10 * 10)];
        char name[16];
        std::snprintf(name, sizeof name, "N%d", i);
        engine::Node* n = parent->CreateChild(name);
        n->size = {50, 50};
        n->shape = engine::Shape{};
        all.push_back(n);
    }
    auto* host = canvas->AddBehaviour<Ticker>();
    for (int r = 0; r < routines; ++r) {
        float period = 0.1f + 0.01f * static_cast<float>(r % 10);
        if (r % 2)
            host->StartCoroutine("Loop", host->Loop(period));
        else
            host->StartCoroutine("Again", host->Again(period));
    }
    for (int t = 0; t < tweens; ++t)
        e.tweens().MoveLocalY(all[static_cast<size_t>(t)], 100, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

void BM_HeadlessFrame500Nodes50Routines50Tweens(benchmark::State& state) {
    engine::Engine e;
    BuildScene(e, 500, 50, 50);
    for (int i = 0; i < 200; ++i) e.Step(1.0f / 60.0f);  // past warm-up: pools and vectors sized
    size_t before = gAllocations.load();
    int64_t frames = 0;
    for (auto _ : state) {
        e.Step(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames ? frames : 1);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["routines"] = static_cast<double>(e.routines().RunningCount());
}
BENCHMARK(BM_HeadlessFrame500Nodes50Routines50Tweens)->Unit(benchmark::kMicrosecond);

void BM_HeadlessIdleFrame(benchmark::State& state) {
    engine::Engine e;
    BuildScene(e, 500, 0, 0);
    for (int i = 0; i < 10; ++i) e.Step(1.0f / 60.0f);
    int64_t frames = 0;
    for (auto _ : state) {
        e.Step(0.05f);
        ++frames;
    }
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
