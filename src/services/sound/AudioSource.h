#pragma once
// The audio player of a sound object (the music and effect player templates carry one): a clip, a
// volume, a loop flag, and play / stop on the installed audio back end. The music player drives the one
// music channel; an effect player owns one effect handle.
//
// A clip that loads nothing (no such file) leaves the player without a clip: playing it is silence.
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/scene/Behaviour.h"

namespace Quellin::Manager {

class AudioSource : public engine::Behaviour {
public:
    bool music = false;  // plays on the music channel (template value "music")
    bool loop = false;

    // Resolves "Sound/SFX/coin" to its file; false (one log line, no clip) when there is none.
    bool SetClip(std::string_view resourcePath);
    bool HasClip() const { return !clip_.empty(); }
    const std::string& clip() const { return clip_; }

    void Play();
    void Stop();
    bool IsPlaying() const;
    void SetVolume(float volume);
    float volume() const { return volume_; }

    void Bind(engine::Binder& binder) override;
    void OnDestroy() override;

private:
    std::string clip_;  // resolved file path, empty when none
    float volume_ = 1.0f;
    bool playing_ = false;  // music: this player started the music channel's clip
    engine::SoundHandle effect_ = engine::kNoSound;
};

}  // namespace Quellin::Manager
