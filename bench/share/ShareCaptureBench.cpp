// The share picture at 1080 x 1920 (the canvas drawn at 1.44 pixels a unit, 1080 x 1636): a game frame
// drawn by the software renderer, against the frame plus the character capture (the capture layers
// drawn again into a target of their own and read back); and the PNG encoding and writing of that
// picture, which the share sheet runs on a worker. Goals: the capture adds at most one frame's time;
// the file is written within 150 ms on one core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/save/DataMgr.h"
#include "core/save/PngCodec.h"
#include "core/save/SaveStore.h"
#include "core/state/GLOBAL.h"
#include "engine/harness/SceneHarness.h"
#include "engine/image/ImageResize.h"
#include "game/GameBehaviours.h"
#include "platform/render/OffscreenRenderer.h"
#include "services/share/ShareManager.h"

namespace {

using Quellin::Global::GLOBAL;

struct Scene {
    Scene() {
        GLOBAL::ResetForTests();
        GLOBAL::bTutoCompleted = true;
        data = std::make_unique<Quellin::Manager::DataMgr>(core::SaveStore::kInMemory);
        data->LoadData(false);
        engine::HarnessOptions o;
        o.scene = "GameScene";
        o.setup = [](engine::Engine& e) { Prj::Game::RegisterGameBehaviours(e.registry()); };
        h = std::make_unique<engine::SceneHarness>(o);
        h->engine().SetRenderBackend(&canvas);
        h->StepFrames(3);
    }
    ~Scene() {
        h.reset();
        data.reset();
        GLOBAL::ResetForTests();
    }
    const core::Image& Capture() {
        auto* share = Quellin::Platform::ShareManager::Inst;
        share->MakePostImage(false);
        return share->_tex;
    }
    engine::OffscreenRenderer canvas{1.44f};
    std::unique_ptr<Quellin::Manager::DataMgr> data;
    std::unique_ptr<engine::SceneHarness> h;
};

void BM_Frame1080(benchmark::State& state) {
    Scene s;
    for (auto _ : state) s.h->StepFrames(1);
}
BENCHMARK(BM_Frame1080)->Unit(benchmark::kMillisecond);

void BM_FramePlusCapture1080(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        s.h->StepFrames(1);
        benchmark::DoNotOptimize(s.Capture());
    }
}
BENCHMARK(BM_FramePlusCapture1080)->Unit(benchmark::kMillisecond);

void BM_WriteSharePng1080(benchmark::State& state) {
    Scene s;
    // The off-screen canvas is the 1080 x 1636 of the canvas alone; a 1080 x 1920 window's frame is
    // 1080 x 1183 pixels (the frame's height follows the screen's): the capture stretched to that size.
    const core::Image shot = engine::ScaleTexture(s.Capture(), 1080, 1183);
    const auto path = std::filesystem::temp_directory_path() / "harnok-bench-share.png";
    for (auto _ : state) {
        const std::vector<uint8_t> png = core::PngCodec::Encode(shot);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    state.counters["width"] = shot.width;
    state.counters["height"] = shot.height;
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteSharePng1080)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
