/*
 * Exercises sound playback on two backends, one that only records what it is asked to play and one
 * that plays through SDL, along with the lookup from clip names to files. Both backends take the
 * same calls: starting an effect returns a handle that later volume, stop and query calls need,
 * while music is controlled without one. The SDL tests generate their own WAV files and choose the
 * audio driver through the environment, which must happen before the backend is constructed. Asset
 * roots and the installed backend are shared by the whole process, so tests that change them reset
 * them at the end.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/log/Log.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/files/Assets.h"
#include "platform/audio/MixerAudioBackend.h"
#include "support/TempDir.h"

namespace engine {
namespace {

TEST(NullAudio, RecordsClipNamesLoopFlagsAndVolumes) {
    NullAudioBackend audio;
    // Set before the music starts, so that the record of that clip carries this volume.
    audio.SetMusicVolume(0.4f);
    audio.PlayMusic("/x/Sound/BGM/Harnok_BGM_Normal.wav");
    const SoundHandle click = audio.PlayEffect("Sound/SFX/BTNClick", 0.5f);
    audio.PlayEffect("/x/Sound/SFX/coin.wav");
    audio.PlayMusic("/x/Sound/BGM/Harnok_BGM_Fever.wav", false);

    // Music and effects share one list in call order; PlayedClips picks out a single channel.
    ASSERT_EQ(audio.Played().size(), 4u);
    EXPECT_EQ(audio.Played()[0].clip, "Harnok_BGM_Normal");
    EXPECT_TRUE(audio.Played()[0].loop);
    EXPECT_FLOAT_EQ(audio.Played()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(audio.Played()[1].volume, 0.5f);
    EXPECT_FALSE(audio.Played()[3].loop);
    EXPECT_EQ(audio.PlayedClips(AudioChannel::Effects), (std::vector<std::string>{"BTNClick", "coin"}));
    EXPECT_EQ(audio.MusicClip(), "Harnok_BGM_Fever");
    EXPECT_FALSE(audio.IsMusicLooping());
    EXPECT_TRUE(audio.IsEffectPlaying(click));
    audio.StopEffect(click);
    EXPECT_FALSE(audio.IsEffectPlaying(click));
    audio.StopMusic();
    // Stopping clears the current clip name, while the list of played clips is a separate record.
    EXPECT_EQ(audio.MusicClip(), "");
}

TEST(NullAudio, VolumesAreClampedAndHandlesOfStoppedSoundsAreInert) {
    NullAudioBackend audio;
    // Volumes are held within 0 to 1, both the two general ones and the one given to a single
    // effect.
    audio.SetMusicVolume(3.0f);
    audio.SetEffectsVolume(-1.0f);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.EffectsVolume(), 0.0f);
    const SoundHandle a = audio.PlayEffect("a.wav", 2.0f);
    EXPECT_FLOAT_EQ(audio.EffectVolume(a), 1.0f);
    // Ends the running effect, so the next one is free to reuse its channel.
    audio.FinishEffects();
    const SoundHandle b = audio.PlayEffect("b.wav", 0.3f);
    // The old handle never controls the new sound, even on the same channel.
    audio.SetEffectVolume(a, 0.9f);
    // Stopping through an outdated handle must do nothing, which is why the second effect is still
    // playing at its own volume.
    audio.StopEffect(a);
    EXPECT_TRUE(audio.IsEffectPlaying(b));
    EXPECT_FLOAT_EQ(audio.EffectVolume(b), 0.3f);
    EXPECT_NE(a, b);
    EXPECT_NE(a, kNoSound);
}

TEST(NullAudio, WhenEveryChannelIsBusyTheOldestEffectGivesWay) {
    NullAudioBackend audio;
    std::vector<SoundHandle> handles;
    // Fills every channel, so the next effect has to push out the first one started.
    for (int i = 0; i < NullAudioBackend::kChannels; ++i) handles.push_back(audio.PlayEffect("x.wav"));
    EXPECT_EQ(audio.PlayingEffectCount(), NullAudioBackend::kChannels);
    const SoundHandle newest = audio.PlayEffect("y.wav");
    EXPECT_FALSE(audio.IsEffectPlaying(handles.front()));
    EXPECT_TRUE(audio.IsEffectPlaying(handles[1]));
    EXPECT_TRUE(audio.IsEffectPlaying(newest));
    EXPECT_EQ(audio.PlayingEffectCount(), NullAudioBackend::kChannels);
}

TEST(NullAudio, ALongRunKeepsOnlyTheLatestRecords) {
    NullAudioBackend audio;
    // The bound is inclusive, so this makes one record more than the limit and the music adds
    // another.
    for (size_t i = 0; i <= NullAudioBackend::kMaxRecords; ++i)
        audio.PlayEffect(i % 2 ? "odd.wav" : "even.wav");
    audio.PlayMusic("last.wav");
    EXPECT_LE(audio.Played().size(), NullAudioBackend::kMaxRecords);
    // Only a loose lower bound is checked: trimming may drop a block of old records at once, but
    // not nearly all of them.
    EXPECT_GT(audio.Played().size(), NullAudioBackend::kMaxRecords / 4);
    EXPECT_EQ(audio.Played().back().clip, "last");
}

TEST(AudioPaths, ClipNamesAndResourcePaths) {
    EXPECT_EQ(ClipName("Sound/BGM/Harnok_BGM_Normal.wav"), "Harnok_BGM_Normal");
    EXPECT_EQ(ClipName("BTNClick"), "BTNClick");
    // The dot belongs to a folder name and must not be taken for the start of an extension.
    EXPECT_EQ(ClipName("/a/b.c/d"), "d");
    const std::string resolved = ResolveSoundPath("Sound/SFX/BTNClick");
    // The asset root in front depends on the environment, so only the tail is compared.
    EXPECT_NE(resolved.find("Sound/SFX/BTNClick.wav"), std::string::npos) << resolved;
    EXPECT_EQ(ResolveSoundPath("/abs/x.wav"), "/abs/x.wav");
    // A path that already has an extension comes back unchanged, even when it is relative.
    EXPECT_EQ(ResolveSoundPath("rel/x.ogg"), "rel/x.ogg");
}

TEST(AudioPaths, SoundFilesAreRegularFilesUnderTheCurrentRoots) {
    namespace fs = std::filesystem;
    const testsupport::TempDir base("soundfiles");
    const fs::path a = base / "a", b = base / "b";
    fs::create_directories(a / "Sound/SFX");
    // The last path component becomes a directory here, so the name exists under the second root
    // but is not a regular file.
    fs::create_directories(b / "Sound/SFX/Coin.wav");  // a folder of that name is no clip
    std::ofstream(a / "Sound/SFX/Coin.wav") << "RIFF";
    std::ofstream(b / "Sound/SFX/Jewel.wav") << "RIFF";

    Assets::SetRoots(a, a);
    EXPECT_EQ(ResolveSoundFile("Sound/SFX/Coin"), (a / "Sound/SFX/Coin.wav").string());
    // Asked twice on purpose: a repeated lookup must give the same answer as the first.
    EXPECT_EQ(ResolveSoundFile("Sound/SFX/Coin"), (a / "Sound/SFX/Coin.wav").string());
    EXPECT_EQ(ResolveSoundFile("Sound/SFX/Jewel"), "");
    EXPECT_EQ(ResolveSoundFile(""), "");
    // Other roots: what was found or missed under the old ones does not count.
    Assets::SetRoots(b, b);
    EXPECT_EQ(ResolveSoundFile("Sound/SFX/Coin"), "");
    EXPECT_EQ(ResolveSoundFile("Sound/SFX/Jewel"), (b / "Sound/SFX/Jewel.wav").string());
    // Clears the roots, as the temporary folders disappear with this test.
    Assets::SetRoots({}, {});
}

TEST(AudioBackendInstall, NullBackendAnswersUntilOneIsInstalled) {
    AudioBackend::Install(nullptr);
    // The cast gives null if some other backend type is in place, which the next check catches.
    auto* fallback = dynamic_cast<NullAudioBackend*>(&AudioBackend::Current());
    ASSERT_NE(fallback, nullptr);
    auto mine = std::make_shared<NullAudioBackend>();
    AudioBackend::Install(mine);
    // The test keeps its own shared pointer, so it can read the records of the backend it
    // installed.
    AudioBackend::Current().PlayEffect("z.wav");
    EXPECT_EQ(mine->Played().size(), 1u);
    AudioBackend::Install(nullptr);
}

// A 16-bit mono PCM WAV of `ms` milliseconds of a square wave.
std::string WriteWav(const std::string& name, int ms) {
    // 2000 ms give 44100 samples and 30 ms give 661, the half sample being cut off.
    const int rate = 22050, samples = rate * ms / 1000;
    std::vector<int16_t> pcm(static_cast<size_t>(samples));
    // The sign flips every 25 samples, so a full wave takes 50 and the tone is 22050 / 50 = 441
    // Hz.
    for (int i = 0; i < samples; ++i) pcm[static_cast<size_t>(i)] = (i / 25) % 2 ? 8000 : -8000;
    static const testsupport::TempDir dir("audio");  // one per test process, gone at its exit
    const std::string path = (dir / name).string();
    std::ofstream out(path, std::ios::binary);
    // Copies the integer's bytes as they lie in memory, which on a little-endian machine is the
    // order the WAV format uses.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = static_cast<uint32_t>(samples * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // Length of the format fields that follow: PCM, one channel, the sample rate, bytes per
    // second, bytes per frame and bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
    // The stream is closed as the function returns, so the file is complete before the caller
    // opens it.
    return path;
}

class MixerAudio : public testing::Test {
protected:
    // Runs before each test and overwrites any existing value, so no real sound device is needed.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(MixerAudio, OpensWithTheDummyDriverAndPlaysAGeneratedWav) {
    // Two seconds, long enough for the effect to be still running when it is queried.
    const std::string wav = WriteWav("beep.wav", 2000);
    MixerAudioBackend audio;
    ASSERT_TRUE(audio.IsOpen());
    const SoundHandle h = audio.PlayEffect(wav, 0.5f);
    ASSERT_NE(h, kNoSound);
    EXPECT_TRUE(audio.IsEffectPlaying(h));
    audio.SetEffectVolume(h, 0.2f);
    audio.StopEffect(h);
    EXPECT_FALSE(audio.IsEffectPlaying(h));

    audio.PlayMusic(wav);
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.SetPaused(true);
    EXPECT_TRUE(audio.IsPaused());
    audio.SetPaused(false);
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(MixerAudio, AShortEffectEndsOnItsOwn) {
    const std::string wav = WriteWav("tick.wav", 30);
    MixerAudioBackend audio;
    ASSERT_TRUE(audio.IsOpen());
    const SoundHandle h = audio.PlayEffect(wav);
    ASSERT_NE(h, kNoSound);
    // The dummy driver consumes audio in real time; wait (bounded) for the mixer to finish the clip.
    for (int i = 0; i < 200 && audio.IsEffectPlaying(h); ++i) SDL_Delay(10);
    // The wait gives up after 200 steps of 10 ms, about two seconds for a clip of 30 ms.
    EXPECT_FALSE(audio.IsEffectPlaying(h));
}

TEST_F(MixerAudio, MissingFileIsReportedOnceAndPlaysNothing) {
    core::LogCapture log;
    MixerAudioBackend audio;
    ASSERT_TRUE(audio.IsOpen());
    EXPECT_EQ(audio.PlayEffect("/nonexistent/Sound/SFX/none.wav"), kNoSound);
    // Fails the same way again, but the count below shows that it adds no second message.
    EXPECT_EQ(audio.PlayEffect("/nonexistent/Sound/SFX/none.wav"), kNoSound);
    audio.PlayMusic("/nonexistent/Sound/BGM/none.wav");
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_EQ(log.Count("/nonexistent/Sound/SFX/none.wav"), 1u);
    EXPECT_EQ(log.Count("/nonexistent/Sound/BGM/none.wav"), 1u);
}

TEST_F(MixerAudio, WithoutASoundDeviceEveryCallIsASilentNoOp) {
    // No driver has this name, so opening the device fails.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Must exist before the backend, whose constructor writes the message checked below.
    core::LogCapture log;
    MixerAudioBackend audio;
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_TRUE(log.Contains("playing silently"));
    const std::string wav = WriteWav("silent.wav", 100);
    EXPECT_EQ(audio.PlayEffect(wav), kNoSound);
    audio.PlayMusic(wav);
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.SetMusicVolume(0.5f);
    // The volume is remembered even though nothing can be heard.
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.5f);
    audio.StopAllEffects();
    // The environment outlives the test, so the working driver is put back.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace engine
