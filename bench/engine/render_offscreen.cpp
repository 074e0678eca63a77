// Off-screen rendering of a busy scene: 500 active nodes (panels, rounded buttons, circles, gradients,
// texts in the five languages, SVG sprites, a clipped list, rotated nodes), drawn by the software
// renderer as the headless screenshots are, and by the window back end. Reports frames per second.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/Camera.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Node.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/WindowRenderer.h"

namespace {

using namespace engine;

const char* const kTexts[] = {"안녕하세요 트레이너", "Hello, trainer", "Hallo, Trainer",
                              "こんにちは、トレーナー", "Привет, тренер"};
const char* const kSprites[] = {"Vehicles/Vehicles_03.svg", "Character/Head.svg", "Vehicles/Vehicles_10.svg"};

// A scene of `count` nodes in a grid of cells; every fifth node is a text, every seventh a sprite.
void BuildScene(Node& root, int count) {
    root.size = {750, 1136};
    Node* bg = root.CreateChild("Background");
    bg->size = {750, 1136};
    bg->shape = Shape{
        ShapeKind::Rect, {0.15f, 0.2f, 0.4f, 1}, Gradient{{0.05f, 0.05f, 0.1f, 1}}, Color::Clear(), 0, 0};
    for (int i = 1; i < count; ++i) {
        Node* n = root.CreateChild(std::string("N").append(std::to_string(i)));
        const int col = i % 10, row = i / 10;
        n->localPosition = {-337.5f + 75.0f * static_cast<float>(col),
                            540.0f - 22.0f * static_cast<float>(row), 0};
        n->size = {70, 20};
        if (i % 5 == 0) {
            Text t;
            t.value = kTexts[(i / 5) % 5];
            t.size = 14;
            n->text = t;
        } else if (i % 7 == 0) {
            n->size = {40, 20};
            n->sprite = Sprite{kSprites[(i / 7) % 3], Color::White()};
        } else {
            Shape s;
            s.kind = i % 3 == 0 ? ShapeKind::RoundedRect : (i % 3 == 1 ? ShapeKind::Circle : ShapeKind::Rect);
            s.fill = {static_cast<float>(col) / 10.0f, 0.6f, static_cast<float>(row % 10) / 10.0f, 0.9f};
            s.cornerRadius = 6;
            if (i % 11 == 0) s.outline = Color::White(), s.outlineWidth = 2;
            n->shape = s;
        }
        if (i % 13 == 0) n->SetLocalAngle(static_cast<float>(i % 90));
    }
}

void BM_RenderOffscreen500Nodes(benchmark::State& state) {
    Node root("Root");
    BuildScene(root, 500);
    Camera camera;
    DrawList list;
    OffscreenRenderer canvas;
    list.Build(root, camera);
    canvas.Draw(list, camera);  // first frame fills the caches
    for (auto _ : state) {
        list.Build(root, camera);
        canvas.Draw(list, camera);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["nodes"] = static_cast<double>(list.Items().size());
    state.counters["draws"] = canvas.painter().DrawCount();
}
BENCHMARK(BM_RenderOffscreen500Nodes)->Unit(benchmark::kMillisecond);

// The cost of a frame whose texts all change (number labels ticking): every glyph run is new.
void BM_RenderOffscreenChangingTexts(benchmark::State& state) {
    Node root("Root");
    BuildScene(root, 500);
    std::vector<Node*> labels;
    for (const auto& c : root.children())
        if (c->text) labels.push_back(c.get());
    Camera camera;
    DrawList list;
    OffscreenRenderer canvas;
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        for (Node* n : labels) {
            n->text->value = std::to_string(tick * 7919 % 100000);
            n->text->value += 'b';
        }
        list.Build(root, camera);
        canvas.Draw(list, camera);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["labels"] = static_cast<double>(labels.size());
}
BENCHMARK(BM_RenderOffscreenChangingTexts)->Unit(benchmark::kMillisecond);

// The window back end on whatever renderer the video driver gives (a GPU on a desktop; under the
// offscreen driver, Mesa's software OpenGL), vsync off so the frame rate is what drawing costs.
void BM_RenderWindow500Nodes(benchmark::State& state) {
    WindowRenderer::Options options;
    options.vsync = false;
    WindowRenderer window(options);
    if (!window.IsOpen()) {
        state.SkipWithError("no video driver for a window (try SDL_VIDEODRIVER=offscreen)");
        return;
    }
    Node root("Root");
    BuildScene(root, 500);
    Camera camera;
    DrawList list;
    list.Build(root, camera);
    window.Draw(list, camera);
    for (auto _ : state) {
        list.Build(root, camera);
        window.Draw(list, camera);
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderWindow500Nodes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// Google Benchmark's main, weak so that another file of this program may define its own.
__attribute__((weak)) int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
