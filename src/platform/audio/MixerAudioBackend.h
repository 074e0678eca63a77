#pragma once
// The SDL2_mixer back end. When no device can be opened (machines without sound, or the driver
// refuses), it logs one line and carries on silently: every call becomes a no-op.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"

// SDL2_mixer stays inside the platform library: only its handle types show here.
struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    bool IsOpen() const override { return open_; }

    void PlayMusic(const std::string& path, bool loop = true) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override;
    void SetMusicVolume(float volume) override;
    float MusicVolume() const override { return musicVolume_; }

    SoundHandle PlayEffect(const std::string& path, float volume = 1.0f) override;
    bool IsEffectPlaying(SoundHandle handle) const override;
    void SetEffectVolume(SoundHandle handle, float volume) override;
    void StopEffect(SoundHandle handle) override;
    void StopAllEffects() override;
    void SetEffectsVolume(float volume) override;
    float EffectsVolume() const override { return effectsVolume_; }

    void SetPaused(bool paused) override;
    bool IsPaused() const override { return paused_; }

private:
    Mix_Chunk* Chunk(const std::string& path);
    int ChannelOf(SoundHandle handle) const;
    void ApplyChannelVolume(int channel);

    bool open_ = false;
    bool ownsAudioSubsystem_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    bool paused_ = false;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_set<std::string> failed_;  // paths already reported, so a missing file logs once
    SoundHandle handles_[kChannels] = {};
    float volumes_[kChannels] = {};
    uint64_t started_[kChannels] = {};
    uint64_t playCount_ = 0;
    SoundHandle nextHandle_ = 1;
};

}  // namespace engine
