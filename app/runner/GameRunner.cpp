#include "runner/GameRunner.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "core/time/WallClock.h"
#include "engine/Engine.h"
#include "engine/audio/AudioBackend.h"
#include "engine/files/Assets.h"
#include "engine/files/DataDir.h"
#include "engine/render/TestScene.h"
#include "engine/time/SteppedWallClock.h"
#include "engine/time/SystemWallClock.h"
#include "game/GameBehaviours.h"
#include "game/debug/DebugTools.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/image/SdlImageDecoder.h"
#include "platform/input/SdlEventPump.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/WindowRenderer.h"
#include "runner/DebugOverlay.h"
#include "runner/InstanceLock.h"
#include "runner/StartScene.h"
#include "runner/WindowPlace.h"
#include "services/locale/SystemLanguage.h"
#include "services/notify/DesktopNotificationBackend.h"
#include "services/notify/LocalNotification.h"

namespace harnok {
namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;
constexpr double kMaxStep = 0.05;
constexpr double kMaxCatchUp = 0.25;  // a longer stall (window dragged, debugger) is not replayed
// While the window is minimised or hidden nothing is drawn and the game steps at this pace (income,
// routines and autosave go on); a restore wakes the loop at once.
constexpr int kHiddenWaitMs = 100;

std::atomic<bool> g_interrupted{false};
extern "C" void OnSignal(int) {
    g_interrupted = true;
}

bool WriteScreenshot(engine::Engine& engine, const std::string& path) {
    engine::OffscreenRenderer offscreen;
    if (!offscreen.IsReady()) return false;
    offscreen.Draw(engine.BuildDrawList(), engine.camera());
    const bool ok = offscreen.SavePng(path);
    if (ok) core::Log::Info("screenshot written to " + path);
    return ok;
}

// SDL falls back to its off-screen driver when there is no display, and the window then draws into
// nothing; that is a display only when asked for (SDL_VIDEODRIVER, as the tests do).
bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && *asked;
}

}  // namespace

void RegisterBehaviours(engine::Engine& engine) {
    engine::RegisterTestSceneBehaviours(engine.registry());
    Prj::Game::RegisterGameBehaviours(engine.registry());
}

int RunGame(const RunOptions& o) {
    const auto launched = std::chrono::steady_clock::now();
    if (!o.dataDir.empty()) engine::DataDir::Set(o.dataDir);
    const std::filesystem::path dataDir = engine::DataDir::Current();
    std::error_code ec;
    if (!engine::DataDir::Ensure() || !std::filesystem::is_directory(dataDir, ec)) {
        // Playing on would save nothing, silently.
        core::Log::Error("the data folder " + dataDir.string() +
                         " is not a folder that can be used; stopping");
        return kExitDataDir;
    }
    // Before anything in the folder is touched (log, save): a second run on it stops here.
    const InstanceLock instance(dataDir);
    if (!instance.IsHeld()) {
        core::Log::Error("Harnok is already running with the data folder " + dataDir.string() +
                         "; close that game first (this one changes nothing)");
        return kExitAlreadyRunning;
    }
    {
        const std::string logFile = engine::DataDir::File("harnok.log").string();
        if (!core::Log::SetFile(logFile)) core::Log::Warn("log file " + logFile + " cannot be opened");
    }
    // The localization manager keeps a language chosen before it starts, in place of the desktop's.
    if (!o.lang.empty())
        Quellin::Global::GLOBAL::sLocale = *Quellin::Manager::SystemLanguage::ParseChoice(o.lang);
    core::Log::Info(std::string("harnok starting") + (o.headless ? " headless" : "") + ", data in " +
                    engine::DataDir::Current().string() + ", assets from " + engine::Assets::Describe());

    engine::Engine engine;
    engine::InstallSdlImageDecoder();  // WebP photos for the face
    // "Now" follows the stepped frames with --now and in headless runs (so a fast-forward moves the
    // calendar with it); a windowed run without --now reads the machine's clock.
    if (!o.now.empty()) {
        core::WallClock::Install(
            std::make_shared<engine::SteppedWallClock>(*core::DateTime::Parse(o.now), engine.clock()));
    } else if (o.headless) {
        core::WallClock::Install(
            std::make_shared<engine::SteppedWallClock>(engine::SystemWallClock().Now(), engine.clock()));
    } else {
        core::WallClock::Install(std::make_shared<engine::SystemWallClock>());
    }

    std::unique_ptr<engine::WindowRenderer> window;
    std::unique_ptr<engine::SdlEventPump> pump;
    std::unique_ptr<DebugOverlay> overlay;
    if (!o.headless) {
        engine::WindowRenderer::Options windowOptions;
        LoadWindowPlace(windowOptions);
        window = std::make_unique<engine::WindowRenderer>(windowOptions);
        if (!window->IsOpen() || !HasDisplay()) {
            core::Log::Error(
                window->IsOpen()
                    ? "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so a window "
                      "would show nothing; run headless instead: harnok --headless --seconds 60 "
                      "--screenshot shot.png"
                    : "no window could be opened; run with --headless on machines without a display");
            window.reset();
            core::WallClock::Install(nullptr);
            core::Log::SetFile("");
            return 1;
        }
        engine::AudioBackend::Install(std::make_shared<engine::MixerAudioBackend>());
        // Reminders only from a game a person plays: headless runs and tests schedule none.
        Quellin::Notification::LocalNotification::UseBackend(
            std::make_shared<Quellin::Notification::DesktopNotificationBackend>(
                Quellin::Notification::NotifySettings::Load()));
        engine.SetRenderBackend(window.get());
        pump = std::make_unique<engine::SdlEventPump>(engine, *window);
        if (o.debug || !o.commands.empty()) overlay = std::make_unique<DebugOverlay>(*window, *pump);
        // 60 fps unless the game asks for another rate; vsync paces it on a 60 Hz display.
        if (engine.clock().targetFrameRate() <= 0) engine.clock().SetTargetFrameRate(60);
    } else {
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
    }

    RegisterBehaviours(engine);
    // The scene manager logs each scene as it activates ("scene activated: <name>").
    const bool debug = o.debug || !o.commands.empty();
    if (debug) Tarvik::Util::DebugTools::QueueCommands(o.commands);
    const std::string start = !o.scene.empty() ? o.scene
                              : debug          ? Tarvik::Util::DebugTools::kSceneName
                                               : kStartScene;
    const auto startLoad = engine.scenes().LoadSceneAsync(start);

    double gameTime = 0;
    uint64_t frames = 0;
    bool firstFrame = true;
    bool startFailed = false;
    auto done = [&] {
        if (firstFrame) return false;  // at least one frame, so the start scene is active
        if (startFailed || (o.seconds && gameTime >= *o.seconds - 1e-9)) return true;
        return engine.IsQuitRequested() || g_interrupted.load();
    };
    auto step = [&](double dt) {
        engine.Step(static_cast<float>(dt));
        gameTime += dt;
        if (firstFrame && startLoad->failed) {
            // Nothing to show or run: say so and stop rather than idle on an empty canvas.
            core::Log::Error("start scene " + start + " could not be opened; stopping");
            startFailed = true;
            engine.Quit();
        }
        firstFrame = false;
    };

    if (o.headless) {
        auto next = std::chrono::steady_clock::now();
        while (!done()) {
            double dt = kHeadlessFrame;
            if (o.seconds) dt = std::min(dt, std::max(*o.seconds - gameTime, kHeadlessFrame / 1000));
            step(dt);
            if (!o.seconds) {
                next += std::chrono::microseconds(static_cast<int64_t>(kHeadlessFrame * 1e6));
                std::this_thread::sleep_until(next);
            }
        }
    } else {
        // The one place that measures real time: each frame steps the time since the previous one, so
        // the game clock follows the wall whatever drawing costs; frames start on a fixed 60 Hz grid.
        using Steady = std::chrono::steady_clock;
        auto last = Steady::now();
        auto nextFrame = last;
        double pending = kHeadlessFrame;  // the first frame steps one nominal frame
        std::string shownScene;
        while (!done()) {
            if (!pump->Pump()) break;
            const bool visible = window->IsVisible();
            int pw = 0, ph = 0;
            window->DrawableSize(pw, ph);
            engine.camera().SetScreenSize(pw, ph);
            // Slices of at most 0.05 s; only the last one renders (the engine renders every Step, so
            // the earlier ones go without a back end).
            pending = std::min(pending, kMaxCatchUp);
            if (o.seconds) pending = std::min(pending, std::max(*o.seconds - gameTime, 0.0));
            engine.SetRenderBackend(nullptr);
            while (pending > kMaxStep) {
                step(kMaxStep);
                pending -= kMaxStep;
            }
            if (visible) engine.SetRenderBackend(window.get());
            step(pending);
            if (visible) ++frames;
            if (const std::string& scene = engine.scenes().ActiveSceneName();
                scene != shownScene && window->FramesPresented() > 0) {
                // How long each scene took to reach the screen (start-up is the first of them).
                shownScene = scene;
                const auto ms =
                    std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - launched);
                core::Log::Info("window: first frame of " + scene + " shown " + std::to_string(ms.count()) +
                                " ms after start");
            }
            const int target = engine.clock().targetFrameRate();
            if (!visible) {
                SDL_WaitEventTimeout(nullptr, kHiddenWaitMs);
                nextFrame = Steady::now();
            } else if (target > 0) {
                const auto period =
                    std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(1.0 / target));
                nextFrame += period;
                // More than a frame behind: start a new grid rather than rush to catch up.
                if (const auto now = Steady::now(); nextFrame + period < now) nextFrame = now;
                std::this_thread::sleep_until(nextFrame);
            }
            const auto after = Steady::now();
            pending = std::chrono::duration<double>(after - last).count();
            last = after;
        }
        SaveWindowPlace(*window);
        core::Log::Info("window: " + std::to_string(window->FramesPresented()) + " frames shown, " +
                        std::to_string(window->FramesSkipped()) + " unchanged and not shown again");
    }

    if (!o.screenshot.empty() && !WriteScreenshot(engine, o.screenshot)) {
        core::Log::Error("screenshot " + o.screenshot + " could not be written");
    }
    core::Log::Info("harnok stopping after " + std::to_string(gameTime) + " s of game time" +
                    (frames ? ", " + std::to_string(frames) + " frames drawn" : std::string()));
    engine.SetRenderBackend(nullptr);
    engine.Shutdown();
    engine::AudioBackend::Install(nullptr);
    Quellin::Notification::LocalNotification::UseBackend(nullptr);
    overlay.reset();
    pump.reset();
    window.reset();
    core::WallClock::Install(nullptr);
    core::Log::SetFile("");
    return startFailed ? 1 : 0;
}

}  // namespace harnok
