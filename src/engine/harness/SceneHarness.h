#pragma once
// Drives a scene headless for scene tests: boots it with a temporary data directory, a wall clock that
// starts at a fixed date-time and runs with the stepped time, and a null audio back end; steps frames or
// seconds; presses buttons by node path, taps and drags at canvas points; reads texts, active flags,
// played clips and log lines. Everything is restored when the harness goes.
//
//   engine::SceneHarness h({.scene = "FirstScene", .setup = RegisterGameBehaviours});
//   h.StepSeconds(2);
//   ASSERT_TRUE(h.Press("Canvas/HUD/BtnConfig"));
//   EXPECT_TRUE(h.IsActive("Canvas/Popups/Popup_Config"));
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/Log.h"
#include "core/time/DateTime.h"
#include "engine/Engine.h"

namespace engine {

class NullAudioBackend;
class SteppedWallClock;

struct HarnessOptions {
    std::string scene = "FirstScene";  // empty: boot no scene
    core::DateTime start = core::DateTime::FromCivil(2024, 3, 15, 12, 0, 0);
    // Runs before the scene loads: register behaviour classes, add in-memory templates.
    std::function<void(Engine&)> setup;
    float frameSeconds = 1.0f / 60.0f;  // the frame of Press, Tap and Drag
};

class SceneHarness {
public:
    explicit SceneHarness(HarnessOptions options = {});
    ~SceneHarness();
    SceneHarness(const SceneHarness&) = delete;
    SceneHarness& operator=(const SceneHarness&) = delete;

    Engine& engine() { return *engine_; }
    SteppedWallClock& wallClock() { return *wallClock_; }
    NullAudioBackend& audio() { return *audio_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // --- Time ---
    void StepFrames(int frames, float dt = -1);  // dt < 0: the options' frame
    // Runs `seconds` of real time in frames of at most `maxFrame` (the headless fast-forward).
    void StepSeconds(double seconds, float maxFrame = 0.05f);

    // --- Input (each runs one frame) ---
    // Presses the button at `path` (from the scene root) by tapping its centre. False, with one log line,
    // when there is no such button, it is inactive, or something else is on top of it there.
    bool Press(std::string_view path);
    void Tap(Vec2 canvasPoint);
    // Down at `from`, `moves` moves spread over as many frames, up at `to`.
    void Drag(Vec2 fromCanvas, Vec2 toCanvas, int moves = 5);
    void PressBack();
    void PressKey(Key key);  // one press, then a frame

    // --- Reading ---
    Node* Find(std::string_view path) const { return engine_->Find(path); }
    // The text of the node at `path`, empty when there is no such node or it has no text.
    std::string TextOf(std::string_view path) const;
    bool IsActive(std::string_view path) const;  // active in the hierarchy
    // Clip names asked to play (music and effects), in order.
    std::vector<std::string> PlayedClips() const;
    const std::vector<core::LogLine>& LogLines() const { return log_.Lines(); }
    bool LogContains(std::string_view fragment) const { return log_.Contains(fragment); }

private:
    void PostAt(PointerPhase phase, Vec2 canvas);

    core::LogCapture log_;
    HarnessOptions options_;
    std::filesystem::path dataDir_;
    std::shared_ptr<NullAudioBackend> audio_;
    std::unique_ptr<Engine> engine_;
    std::shared_ptr<SteppedWallClock> wallClock_;
};

}  // namespace engine
