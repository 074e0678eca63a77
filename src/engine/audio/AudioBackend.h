#pragma once
// What the game can ask of the sound hardware: one looping music channel and many short effects, each
// channel with its own volume. The sound manager talks only to this interface; the program installs the
// SDL2_mixer back end, headless runs and tests keep the null back end that records what would play.
//
// Volumes are 0..1 (clamped). A clip is named by its file path; ResolveSoundPath turns the resource
// paths of the game ("Sound/SFX/Click") into the WAV files generated into the build tree.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Identifies one playing effect. 0 is "no sound" (audio closed, file missing); a handle never names a
// later sound that reuses the same mixer channel.
using SoundHandle = uint32_t;
constexpr SoundHandle kNoSound = 0;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // False when no device could be opened; every call is then a silent no-op.
    virtual bool IsOpen() const = 0;

    // Music: one clip at a time; playing another replaces it. `loop` false plays it once.
    virtual void PlayMusic(const std::string& path, bool loop = true) = 0;
    virtual void StopMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual float MusicVolume() const = 0;

    // Effects: each play gets its own handle; `volume` multiplies the effects channel volume.
    virtual SoundHandle PlayEffect(const std::string& path, float volume = 1.0f) = 0;
    virtual bool IsEffectPlaying(SoundHandle handle) const = 0;
    virtual void SetEffectVolume(SoundHandle handle, float volume) = 0;
    virtual void StopEffect(SoundHandle handle) = 0;
    virtual void StopAllEffects() = 0;
    virtual void SetEffectsVolume(float volume) = 0;
    virtual float EffectsVolume() const = 0;

    // Application pause (going to the background): everything holds and resumes where it was.
    virtual void SetPaused(bool paused) = 0;
    virtual bool IsPaused() const = 0;

    // The installed back end. Until the program installs one, a null back end answers, so headless runs
    // and tests never touch a sound device.
    static AudioBackend& Current();
    // Installs `backend`; nullptr restores a fresh null back end.
    static void Install(std::shared_ptr<AudioBackend> backend);
};

// "Sound/SFX/Click" -> "<build dir>/assets/Sound/SFX/Click.wav" (through the engine's asset roots). A
// path that already names a file (it has an extension, or is absolute) is returned unchanged.
std::string ResolveSoundPath(std::string_view resourcePath);
// ResolveSoundPath when that is a regular file, else empty. Remembered per resource path until the asset
// roots change (Assets::SetRoots), which is also how long the reference stays valid: effects resolve the
// same few clips several times a second.
const std::string& ResolveSoundFile(std::string_view resourcePath);

// The clip name of a path: its file name without folder and extension ("Sound/BGM/Main.wav" -> "Main").
std::string ClipName(std::string_view path);

}  // namespace engine
