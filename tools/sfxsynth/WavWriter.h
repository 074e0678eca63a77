#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sfxsynth {

// 16-bit PCM WAV (RIFF, one "fmt " and one "data" chunk), the plainest format SDL_mixer loads.
class WavWriter {
public:
    // Samples in [-1, 1]; louder ones are clipped to full scale.
    static std::vector<std::uint8_t> Encode(const std::vector<float>& samples, int sampleRate, int channels);
    static bool Write(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate,
                      int channels, std::string& error);
};

}  // namespace sfxsynth
