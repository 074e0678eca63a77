/*
 * Checks the WAV encoder through a small reader of its own, so that a mistake in the encoder is
 * not repeated on the checking side. Encode's bytes go through Parse, which picks the header apart
 * with Le, and the tests compare the fields and samples with values worked out by hand. Write is
 * then compared with Encode, byte for byte.
 */
#include "WavWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include "support/TempDir.h"

namespace sfxsynth {
namespace {

// An independent reader of what a WAV loader looks at.
struct ParsedWav {
    // The four-letter marks at bytes 0, 8, 12 and 36 of the header.
    std::string riff, wave, fmt, data;
    std::uint32_t riffSize = 0, fmtSize = 0, sampleRate = 0, byteRate = 0, dataSize = 0;
    std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
    std::vector<std::int16_t> samples;
};

// Reads a little-endian number of up to four bytes, starting from its last and highest byte: 0x44
// 0xAC becomes 0xAC44, or 44100. at() throws when the data is too short.
std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b.at(at + static_cast<std::size_t>(i));
    return v;
}

// Expects the plain layout of 44 header bytes with the data chunk straight after the format chunk;
// an extra chunk between them would shift the fields read here. The input must hold at least those
// 44 bytes.
ParsedWav Parse(const std::vector<std::uint8_t>& b) {
    ParsedWav w;
    auto tag = [&](std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); };
    w.riff = tag(0);
    w.riffSize = Le(b, 4, 4);
    w.wave = tag(8);
    w.fmt = tag(12);
    w.fmtSize = Le(b, 16, 4);
    w.format = static_cast<std::uint16_t>(Le(b, 20, 2));
    w.channels = static_cast<std::uint16_t>(Le(b, 22, 2));
    w.sampleRate = Le(b, 24, 4);
    w.byteRate = Le(b, 28, 4);
    w.blockAlign = static_cast<std::uint16_t>(Le(b, 32, 2));
    w.bits = static_cast<std::uint16_t>(Le(b, 34, 2));
    w.data = tag(36);
    w.dataSize = Le(b, 40, 4);
    // Reads to the end of the bytes instead of trusting dataSize, which leaves the size field to
    // be checked on its own. A single byte left over is ignored.
    for (std::size_t at = 44; at + 1 < b.size(); at += 2) {
        w.samples.push_back(static_cast<std::int16_t>(Le(b, at, 2)));
    }
    return w;
}

TEST(WavWriter, HeaderDescribesSixteenBitPcmAndMatchesTheData) {
    const std::vector<float> samples(1001, 0.25f);  // odd count: sizes must not be rounded to words
    const auto bytes = WavWriter::Encode(samples, 22050, 1);
    const ParsedWav w = Parse(bytes);
    EXPECT_EQ(w.riff, "RIFF");
    EXPECT_EQ(w.wave, "WAVE");
    EXPECT_EQ(w.fmt, "fmt ");
    EXPECT_EQ(w.data, "data");
    EXPECT_EQ(w.fmtSize, 16u);
    EXPECT_EQ(w.format, 1u);
    EXPECT_EQ(w.channels, 1u);
    EXPECT_EQ(w.sampleRate, 22050u);
    EXPECT_EQ(w.bits, 16u);
    EXPECT_EQ(w.blockAlign, 2u);
    EXPECT_EQ(w.byteRate, 44100u);
    EXPECT_EQ(w.dataSize, 2002u);
    // The RIFF size leaves out the mark and the size field itself: 2046 bytes in all give 2038.
    EXPECT_EQ(w.riffSize, bytes.size() - 8);
    EXPECT_EQ(bytes.size(), 44u + 2002u);
}

TEST(WavWriter, StereoHeaderCountsBothChannels) {
    const auto w = Parse(WavWriter::Encode(std::vector<float>(20, 0.0f), 44100, 2));
    EXPECT_EQ(w.channels, 2u);
    // Two channels of two bytes make a frame of 4, and the byte rate is that times the sample
    // rate.
    EXPECT_EQ(w.blockAlign, 4u);
    EXPECT_EQ(w.byteRate, 44100u * 4u);
}

TEST(WavWriter, SamplesAreRoundedToSixteenBitsAndClippedAtFullScale) {
    const std::vector<float> in = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.7f, -3.0f, 1.0f / 32767.0f * 0.6f};
    const auto w = Parse(WavWriter::Encode(in, 44100, 1));
    // Full scale is 32767 in both directions, so -1.0 gives -32767 and not -32768. 0.5 comes to
    // 16383.5 and rounds away from zero. The last input is 0.6 of one step and must become 1,
    // where cutting off the fraction would give 0.
    const std::vector<std::int16_t> expected = {0, 16384, -16384, 32767, -32767, 32767, -32767, 1};
    EXPECT_EQ(w.samples, expected);
}

TEST(WavWriter, WriteStoresTheEncodedBytesAndReportsAnUnwritablePath) {
    const testsupport::TempDir dir("wav");
    const std::vector<float> samples = {0.1f, -0.2f, 0.3f};
    std::string error;
    ASSERT_TRUE(WavWriter::Write(dir / "a.wav", samples, 44100, 1, error)) << error;
    std::ifstream file(dir / "a.wav", std::ios::binary);
    // The extra parentheses keep this from being read as the declaration of a function.
    const std::vector<std::uint8_t> stored((std::istreambuf_iterator<char>(file)),
                                           std::istreambuf_iterator<char>());
    EXPECT_EQ(stored, WavWriter::Encode(samples, 44100, 1));

    // The folder "missing" does not exist, and Write must report that instead of creating it.
    EXPECT_FALSE(WavWriter::Write(dir / "missing" / "b.wav", samples, 44100, 1, error));
    EXPECT_NE(error.find("b.wav"), std::string::npos) << error;
}

}  // namespace
}  // namespace sfxsynth
