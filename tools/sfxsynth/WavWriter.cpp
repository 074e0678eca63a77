/*
 * Builds the complete WAV image in memory, a 44-byte header followed by the samples, and then
 * writes it to disk in one call. Numbers are split into bytes by shifting, low byte first as RIFF
 * requires, so the output doesn't depend on the host's byte order.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace sfxsynth {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> WavWriter::Encode(const std::vector<float>& samples, int sampleRate, int channels) {
    // Two bytes per sample, counted over all channels: 44100 samples give 88200 bytes.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto ch = static_cast<std::uint32_t>(channels);
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, hence 44 - 8 = 36.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, ch);
    Put32(out, rate);
    Put32(out, rate * ch * 2);
    Put16(out, ch * 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (const float s : samples) {
        const double clipped = std::clamp(static_cast<double>(s), -1.0, 1.0);
        // Scaling by 32767 keeps +1.0 within 16 bits; -1.0 becomes -32767, and 0.5 gives 16383.5,
        // which rounds to 16384.
        const auto v = static_cast<std::int16_t>(std::lround(clipped * 32767.0));
        Put16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}

bool WavWriter::Write(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate,
                      int channels, std::string& error) {
    const auto bytes = Encode(samples, sampleRate, channels);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Covers both a file that didn't open and a write that put the stream in a failed state.
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace sfxsynth
