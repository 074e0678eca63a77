#include "services/sound/AudioSource.h"

#include "core/log/Log.h"
#include "engine/template/Binder.h"

namespace Quellin::Manager {

namespace {
engine::AudioBackend& Audio() {
    return engine::AudioBackend::Current();
}
}  // namespace

void AudioSource::Bind(engine::Binder& binder) {
    binder.BindValue("music", music);
    binder.BindValue("loop", loop);
}

bool AudioSource::SetClip(std::string_view resourcePath) {
    Stop();
    const std::string& path = engine::ResolveSoundFile(resourcePath);
    if (path.empty()) {
        core::Log::Warn("sound clip not found: " + std::string(resourcePath));
        clip_.clear();
        return false;
    }
    clip_ = path;
    return true;
}

void AudioSource::Play() {
    Stop();
    if (clip_.empty()) return;  // no clip: silence
    if (music) {
        Audio().SetMusicVolume(volume_);
        Audio().PlayMusic(clip_, loop);
        playing_ = true;
    } else {
        effect_ = Audio().PlayEffect(clip_, volume_);
    }
}

void AudioSource::Stop() {
    if (music) {
        if (playing_) Audio().StopMusic();
        playing_ = false;
    } else if (effect_ != engine::kNoSound) {
        Audio().StopEffect(effect_);
        effect_ = engine::kNoSound;
    }
}

bool AudioSource::IsPlaying() const {
    if (music) return playing_ && Audio().IsMusicPlaying();
    return effect_ != engine::kNoSound && Audio().IsEffectPlaying(effect_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    if (music) {
        // One music channel: its volume is this player's.
        if (playing_) Audio().SetMusicVolume(volume_);
    } else if (effect_ != engine::kNoSound) {
        Audio().SetEffectVolume(effect_, volume_);
    }
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace Quellin::Manager
