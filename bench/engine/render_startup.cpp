// Start-up to the first frame, the goal being under 150 ms for `harnok --headless`:
//   in process: engine, behaviour registry, start scene loaded and activated by the first Step
//   whole program: `harnok --headless --seconds 0` spawned and waited for (process start, dynamic
//   linking, data directory and log file, first frame, shutdown)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/log/Log.h"
#include "engine/Engine.h"
#include "engine/files/DataDir.h"
#include "engine/render/TestScene.h"

#ifndef HARNOK_BUILD_DIR
#define HARNOK_BUILD_DIR "."
#endif

extern char** environ;

namespace {

const char* const kStartScene = "TestScene";

std::filesystem::path TempDataDir() {
    auto dir = std::filesystem::temp_directory_path() / "harnok-bench-startup";
    std::filesystem::create_directories(dir);
    return dir;
}

void BM_StartupInProcess(benchmark::State& state) {
    core::Log::SetConsoleLevel(core::LogLevel::Warn);  // one "scene activated" line per start
    engine::DataDir::Set(TempDataDir());
    for (auto _ : state) {
        auto e = std::make_unique<engine::Engine>();
        engine::RegisterTestSceneBehaviours(e->registry());
        auto load = e->scenes().LoadSceneAsync(kStartScene);
        e->Step(1.0f / 60.0f);
        if (!load->isDone || load->failed) {
            state.SkipWithError("the start scene did not activate on the first frame");
            break;
        }
        state.PauseTiming();
        e.reset();
        state.ResumeTiming();
    }
    engine::DataDir::Set({});
    core::Log::SetConsoleLevel(core::LogLevel::Info);
}
BENCHMARK(BM_StartupInProcess)->Unit(benchmark::kMillisecond);

void BM_StartupWholeProgram(benchmark::State& state) {
    const std::string program = std::string(HARNOK_BUILD_DIR) + "/app/harnok";
    if (!std::filesystem::exists(program)) {
        state.SkipWithError("build the harnok target first");
        return;
    }
    const std::string dataDir = TempDataDir().string();
    const char* argv[] = {program.c_str(), "--headless",    "--seconds", "0",
                          "--data-dir",    dataDir.c_str(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), &quiet, nullptr, const_cast<char**>(argv), environ) != 0) {
            state.SkipWithError("cannot start harnok");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("harnok --headless failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
}
BENCHMARK(BM_StartupWholeProgram)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
