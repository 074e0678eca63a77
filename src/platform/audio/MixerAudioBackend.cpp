/*
 * Plays one music track and up to kChannels overlapping effects through SDL_mixer. PlayEffect
 * loads a file once into the chunk cache, takes a channel and hands out a new handle; later calls
 * on that handle go through ChannelOf, which finds the channel again or reports the sound as gone.
 * Handles, volumes and start counts are arrays indexed by mixer channel and are set together when
 * a channel gets a new sound. Volumes and the pause flag are recorded even when no device is open.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "core/log/Log.h"

namespace engine {
namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// Maps 0..1 to the mixer's integer scale, where MIX_MAX_VOLUME is 128: 0.5 gives 64, and 1.7 is
// clamped first and gives 128.
int MixVolume(float v) {
    return static_cast<int>(std::lround(Clamp01(v) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudioBackend::MixerAudioBackend() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            core::Log::Warn(std::string("audio: no sound device, playing silently (") + SDL_GetError() + ")");
            return;
        }
        // The audio subsystem may already be running for someone else, so only one started here is
        // shut down again.
        ownsAudioSubsystem_ = true;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        core::Log::Warn(std::string("audio: cannot open the mixer, playing silently (") + Mix_GetError() +
                        ")");
        if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudioSubsystem_ = false;
        return;
    }
    // The per-channel arrays have kChannels entries, so the mixer must not hand out a channel
    // number beyond them.
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    // Playback stops before the music and chunks are freed, because the mixer reads their data
    // while it plays.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    if (ownsAudioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::PlayMusic(const std::string& path, bool loop) {
    if (!open_) return;
    Mix_HaltMusic();
    // Asking for the loaded track again restarts it without reading the file a second time.
    if (music_ && musicPath_ != path) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    if (!music_) {
        music_ = Mix_LoadMUS(path.c_str());
        if (!music_) {
            if (failed_.insert(path).second)
                core::Log::Warn("audio: cannot load music " + path + " (" + Mix_GetError() + ")");
            musicPath_.clear();
            return;
        }
        musicPath_ = path;
    }
    Mix_VolumeMusic(MixVolume(musicVolume_));
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        core::Log::Warn("audio: cannot play music " + path + " (" + Mix_GetError() + ")");
        return;
    }
    // A track started during a pause is held until SetPaused(false) resumes it.
    if (paused_) Mix_PauseMusic();
}

void MixerAudioBackend::StopMusic() {
    if (open_) Mix_HaltMusic();
}

bool MixerAudioBackend::IsMusicPlaying() const {
    return open_ && Mix_PlayingMusic() != 0;
}

void MixerAudioBackend::SetMusicVolume(float volume) {
    musicVolume_ = Clamp01(volume);
    if (open_) Mix_VolumeMusic(MixVolume(musicVolume_));
}

Mix_Chunk* MixerAudioBackend::Chunk(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
    // A path that failed once is not tried again, so a missing effect costs no disk access on
    // later plays.
    if (failed_.count(path)) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        failed_.insert(path);
        core::Log::Warn("audio: cannot load effect " + path + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    chunks_.emplace(path, chunk);
    return chunk;
}

SoundHandle MixerAudioBackend::PlayEffect(const std::string& path, float volume) {
    if (!open_) return kNoSound;
    Mix_Chunk* chunk = Chunk(path);
    if (!chunk) return kNoSound;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        // Every channel busy: the oldest sound gives way, as a short effect matters most when it is new.
        int oldest = 0;
        for (int c = 1; c < kChannels; ++c)
            if (started_[c] < started_[oldest]) oldest = c;
        Mix_HaltChannel(oldest);
        channel = Mix_PlayChannel(oldest, chunk, 0);
        if (channel < 0) return kNoSound;
    }
    const SoundHandle handle = nextHandle_++;
    // When the counter wraps onto kNoSound, that value is skipped, as it stands for a play that
    // failed.
    if (nextHandle_ == kNoSound) nextHandle_ = 1;
    handles_[channel] = handle;
    volumes_[channel] = Clamp01(volume);
    started_[channel] = ++playCount_;
    ApplyChannelVolume(channel);
    if (paused_) Mix_Pause(channel);
    return handle;
}

// A finished sound leaves its handle in the array, so a match counts only while Mix_Playing
// reports the channel active. A paused channel still counts as playing.
int MixerAudioBackend::ChannelOf(SoundHandle handle) const {
    if (!open_ || handle == kNoSound) return -1;
    for (int c = 0; c < kChannels; ++c)
        if (handles_[c] == handle) return Mix_Playing(c) ? c : -1;
    return -1;
}

void MixerAudioBackend::ApplyChannelVolume(int channel) {
    // The two factors multiply: an effects volume of 0.5 and a sound volume of 0.5 give 0.25,
    // which is 32 of 128.
    Mix_Volume(channel, MixVolume(effectsVolume_ * volumes_[channel]));
}

bool MixerAudioBackend::IsEffectPlaying(SoundHandle handle) const {
    return ChannelOf(handle) >= 0;
}

void MixerAudioBackend::SetEffectVolume(SoundHandle handle, float volume) {
    const int c = ChannelOf(handle);
    if (c < 0) return;
    volumes_[c] = Clamp01(volume);
    ApplyChannelVolume(c);
}

void MixerAudioBackend::StopEffect(SoundHandle handle) {
    const int c = ChannelOf(handle);
    if (c < 0) return;
    Mix_HaltChannel(c);
    handles_[c] = kNoSound;
}

void MixerAudioBackend::StopAllEffects() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    std::fill(std::begin(handles_), std::end(handles_), kNoSound);
}

void MixerAudioBackend::SetEffectsVolume(float volume) {
    effectsVolume_ = Clamp01(volume);
    if (!open_) return;
    for (int c = 0; c < kChannels; ++c) ApplyChannelVolume(c);
}

void MixerAudioBackend::SetPaused(bool paused) {
    paused_ = paused;
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace engine
