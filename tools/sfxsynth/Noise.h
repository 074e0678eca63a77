#pragma once

#include <cstdint>

namespace sfxsynth {

// Deterministic white noise, so every build produces the same files.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
    // Uniform in [-1, 1).
    double Next();

private:
    std::uint32_t state_;
};

}  // namespace sfxsynth
