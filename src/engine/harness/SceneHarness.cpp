/*
 * Swaps the process-wide data directory, audio back end and wall clock for test ones, then owns an
 * engine and drives it by posting input and stepping frames. The input methods post events first
 * and step afterwards, so their effects are visible when they return. Because the replacements are
 * global and the destructor resets them, two harnesses must not be alive at once.
 */
#include "engine/harness/SceneHarness.h"

#include <cmath>
#include <cstdlib>
#include <system_error>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/files/DataDir.h"
#include "engine/time/SteppedWallClock.h"

namespace engine {

namespace {
std::filesystem::path MakeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "harnok-scene-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, which is why the pattern is a mutable string.
    // If it fails, a fixed name is used.
    if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path() / "harnok-scene";
    return pattern;
}
}  // namespace

SceneHarness::SceneHarness(HarnessOptions options) : options_(std::move(options)) {
    dataDir_ = MakeTempDir();
    // The directory and the audio back end go in before the engine exists, so the engine and the
    // setup callback already find the replacements.
    DataDir::Set(dataDir_);
    audio_ = std::make_shared<NullAudioBackend>();
    AudioBackend::Install(audio_);
    engine_ = std::make_unique<Engine>();
    // The wall clock runs on the engine's clock, so it can be made only after the engine.
    wallClock_ = std::make_shared<SteppedWallClock>(options_.start, engine_->clock());
    core::WallClock::Install(wallClock_);
    if (options_.setup) options_.setup(*engine_);
    if (!options_.scene.empty()) {
        engine_->scenes().LoadSceneAsync(options_.scene);
        StepFrames(1);  // the scene activates, wakes and starts
    }
}

SceneHarness::~SceneHarness() {
    // The engine goes first, while the temporary directory and the null audio are still installed;
    // the directory is deleted last.
    engine_->Shutdown();
    engine_.reset();
    core::WallClock::Install(nullptr);
    AudioBackend::Install(nullptr);
    DataDir::Set({});
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void SceneHarness::StepFrames(int frames, float dt) {
    // Zero is not negative, so it is passed on as a frame of no length.
    if (dt < 0) dt = options_.frameSeconds;
    for (int i = 0; i < frames; ++i) engine_->Step(dt);
}

void SceneHarness::StepSeconds(double seconds, float maxFrame) {
    // Whole microseconds, so that the frames add up to exactly `seconds`.
    int64_t left = Clock::ToMicros(seconds), step = Clock::ToMicros(maxFrame);
    // A step that rounds to zero would never reduce `left`, and the loop would not end.
    if (step <= 0) step = Clock::ToMicros(0.05);
    while (left > 0) {
        // The last frame takes the remainder: 0.12 seconds at 0.05 runs as 0.05, 0.05 and 0.02.
        int64_t now = std::min(left, step);
        engine_->Step(static_cast<float>(static_cast<double>(now) / Clock::kMicrosPerSecond));
        left -= now;
    }
}

void SceneHarness::PostAt(PointerPhase phase, Vec2 canvas) {
    engine_->PostPointer({phase, 0, engine_->camera().CanvasToScreen(canvas)});
}

bool SceneHarness::Press(std::string_view path) {
    Node* node = engine_->Find(path);
    std::string p(path);
    if (!node || !node->button) {
        core::Log::Warn("harness: no button at '" + p + "'");
        return false;
    }
    if (!node->activeInHierarchy()) {
        core::Log::Warn("harness: button '" + p + "' is inactive");
        return false;
    }
    // The draw item supplies the transform to the canvas, so the tap goes where the button is
    // drawn.
    const DrawItem* item = engine_->BuildDrawList().Find(node);
    Rect r = node->LocalRect();
    Vec2 centre = item ? item->toCanvas.Apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f}) : Vec2{};
    // ButtonAt climbs from the topmost node to its button, so a label inside the button does not
    // count as covering it.
    Node* hit = engine_->input().ButtonAt(centre);
    if (hit != node) {
        Node* top = engine_->input().TopmostAt(centre);
        core::Log::Warn("harness: button '" + p + "' is covered by '" + (top ? top->Path() : "nothing") +
                        "'");
        return false;
    }
    // Both events are posted before the one step, so press and release fall in the same frame. The
    // true returned below means the tap was posted, not that a click handler ran.
    PostAt(PointerPhase::Down, centre);
    PostAt(PointerPhase::Up, centre);
    StepFrames(1);
    return true;
}

void SceneHarness::Tap(Vec2 canvasPoint) {
    PostAt(PointerPhase::Down, canvasPoint);
    PostAt(PointerPhase::Up, canvasPoint);
    StepFrames(1);
}

void SceneHarness::Drag(Vec2 fromCanvas, Vec2 toCanvas, int moves) {
    // At least one move is needed to reach the end point, and it keeps the division below from
    // being by zero.
    if (moves < 1) moves = 1;
    PostAt(PointerPhase::Down, fromCanvas);
    StepFrames(1);
    for (int i = 1; i <= moves; ++i) {
        // With 4 moves t is 0.25, 0.5, 0.75 and 1, so the last move lands on the end point. The
        // default 5 moves take 7 frames with the down and the up.
        float t = static_cast<float>(i) / static_cast<float>(moves);
        PostAt(PointerPhase::Move, fromCanvas + (toCanvas - fromCanvas) * t);
        StepFrames(1);
    }
    PostAt(PointerPhase::Up, toCanvas);
    StepFrames(1);
}

void SceneHarness::PressBack() {
    // The press alone is enough, as InputSystem reacts to a key going down and not to its release.
    engine_->PostKey({Key::Back, true});
    StepFrames(1);
}

void SceneHarness::PressKey(Key key) {
    engine_->PostKey({key, true});
    engine_->PostKey({key, false});
    StepFrames(1);
}

std::string SceneHarness::TextOf(std::string_view path) const {
    Node* n = engine_->Find(path);
    return n && n->text ? n->text->value : std::string();
}

bool SceneHarness::IsActive(std::string_view path) const {
    Node* n = engine_->Find(path);
    return n && n->activeInHierarchy();
}

std::vector<std::string> SceneHarness::PlayedClips() const {
    std::vector<std::string> clips;
    for (const auto& p : audio_->Played()) clips.push_back(p.clip);
    return clips;
}

}  // namespace engine
