/*
 * Plays one clip either on the shared music channel or as a single effect, as the music flag says.
 * SetClip stores the resolved path and Play hands it to the back end with the stored volume. Stop,
 * IsPlaying and SetVolume choose by the same flag between playing_ and the effect handle, so the
 * flag has to be set before a sound starts and kept while it plays.
 */
#include "services/sound/AudioSource.h"

#include <string>
#include <unordered_set>

#include "core/log/Log.h"
#include "engine/files/Assets.h"
#include "engine/template/Binder.h"

namespace Quellin::Manager {

namespace {
engine::AudioBackend& Audio() {
    return engine::AudioBackend::Current();
}

// A missing clip is said once per run and asset folder: the fever music alone is asked for every 0.1 s.
bool FirstMiss(std::string_view resourcePath) {
    static std::unordered_set<std::string> said;
    static uint64_t rootsVersion = 0;
    if (rootsVersion != engine::Assets::RootsVersion()) {
        said.clear();
        rootsVersion = engine::Assets::RootsVersion();
    }
    return said.emplace(resourcePath).second;
}
}  // namespace

void AudioSource::Bind(engine::Binder& binder) {
    binder.BindValue("music", music);
    binder.BindValue("loop", loop);
}

bool AudioSource::SetClip(std::string_view resourcePath) {
    // Stopped before the lookup, so a failed one leaves the player silent as well.
    Stop();
    const std::string& path = engine::ResolveSoundFile(resourcePath);
    if (path.empty()) {
        if (FirstMiss(resourcePath)) core::Log::Warn("sound clip not found: " + std::string(resourcePath));
        clip_.clear();
        return false;
    }
    clip_ = path;
    return true;
}

void AudioSource::Play() {
    // Without this a second effect would overwrite effect_, and this player could no longer stop
    // the first.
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
        // A player that has not started music leaves the shared channel alone.
        if (playing_) Audio().StopMusic();
        playing_ = false;
    } else if (effect_ != engine::kNoSound) {
        Audio().StopEffect(effect_);
        effect_ = engine::kNoSound;
    }
}

bool AudioSource::IsPlaying() const {
    // playing_ stays true when a clip ends by itself, so the channel is asked too.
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
