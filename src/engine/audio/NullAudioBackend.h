#pragma once
// An audio back end without a device: it records every request so tests can assert on what would have
// played (clip names, loop flag, volumes). Effects count as playing until stopped, finished by the test,
// or pushed out by newer effects once all channels are busy, as the mixer would do.
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

enum class AudioChannel { Music, Effects };

struct PlayedClip {
    AudioChannel channel;
    std::string clip;  // ClipName of the path
    std::string path;
    bool loop;
    float volume;  // the clip's own volume at play time (music: the music channel volume)
};

class NullAudioBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 32;
    // Records kept; past this the older half is dropped (a long headless run plays many clips).
    static constexpr size_t kMaxRecords = 65536;

    bool IsOpen() const override { return true; }

    void PlayMusic(const std::string& path, bool loop = true) override;
    void StopMusic() override;
    bool IsMusicPlaying() const override { return !music_.empty(); }
    void SetMusicVolume(float volume) override;
    float MusicVolume() const override { return musicVolume_; }

    SoundHandle PlayEffect(const std::string& path, float volume = 1.0f) override;
    bool IsEffectPlaying(SoundHandle handle) const override;
    void SetEffectVolume(SoundHandle handle, float volume) override;
    void StopEffect(SoundHandle handle) override;
    void StopAllEffects() override;
    void SetEffectsVolume(float volume) override;
    float EffectsVolume() const override { return effectsVolume_; }

    void SetPaused(bool paused) override { paused_ = paused; }
    bool IsPaused() const override { return paused_; }

    // What was asked to play, in order (the latest kMaxRecords at most).
    const std::vector<PlayedClip>& Played() const { return played_; }
    std::vector<std::string> PlayedClips(AudioChannel channel) const;
    // The clip name of the current music, empty when none plays.
    std::string MusicClip() const;
    bool IsMusicLooping() const { return !music_.empty() && musicLoop_; }
    float EffectVolume(SoundHandle handle) const;  // 0 when not playing
    int PlayingEffectCount() const;
    // Ends every effect as if its sound had run out.
    void FinishEffects() { StopAllEffects(); }
    void ClearRecords() { played_.clear(); }

private:
    struct Slot {
        SoundHandle handle = kNoSound;
        float volume = 0.0f;
        uint64_t started = 0;
    };
    Slot* Find(SoundHandle handle);
    const Slot* Find(SoundHandle handle) const;

    std::vector<PlayedClip> played_;
    std::string music_;
    bool musicLoop_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    bool paused_ = false;
    Slot slots_[kChannels];
    SoundHandle nextHandle_ = 1;
    uint64_t playCount_ = 0;
};

}  // namespace engine
