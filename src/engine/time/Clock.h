#pragma once
// Frame time of the engine. Kept in integer microseconds so that sums of exact frame times stay exact
// (1200 frames of 0.05 s are 60 s, not 59.99999); read as float seconds by game code.
#include <cstdint>

namespace engine {

class Clock {
public:
    static constexpr int64_t kMicrosPerSecond = 1'000'000;
    static constexpr float kFixedStep = 0.02f;  // seconds of scaled time per physics step
    static constexpr int64_t kFixedStepMicros = 20'000;

    static int64_t ToMicros(double seconds);

    // Seconds of the last frame, scaled by the time scale / unscaled.
    float deltaTime() const { return static_cast<float>(deltaScaled_) / kMicrosPerSecond; }
    float unscaledDeltaTime() const { return static_cast<float>(deltaReal_) / kMicrosPerSecond; }
    float fixedDeltaTime() const { return kFixedStep; }
    // Seconds since the engine started.
    double time() const { return static_cast<double>(scaled_) / kMicrosPerSecond; }
    double unscaledTime() const { return static_cast<double>(real_) / kMicrosPerSecond; }
    int64_t ScaledMicros() const { return scaled_; }
    int64_t RealMicros() const { return real_; }
    int64_t DeltaScaledMicros() const { return deltaScaled_; }
    int64_t DeltaRealMicros() const { return deltaReal_; }
    uint64_t frameCount() const { return frame_; }

    // 1 is normal speed, 0 pauses scaled time (unscaled tweens and realtime waits still run).
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // Frames per second the window loop aims at; -1 for the platform default (vsync).
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Begins a frame of `dt` real seconds (negative counts as 0). Called by Engine::Step.
    void Advance(double dt);
    // Fixed steps due by the current scaled time; each call to TakeFixedStep consumes one.
    bool TakeFixedStep();

private:
    int64_t scaled_ = 0, real_ = 0;
    int64_t deltaScaled_ = 0, deltaReal_ = 0;
    int64_t fixed_ = 0;  // scaled time up to which fixed steps have run
    uint64_t frame_ = 0;
    float timeScale_ = 1;
    int targetFrameRate_ = -1;
};

}  // namespace engine
