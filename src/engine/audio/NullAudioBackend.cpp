/*
 * Simulates a mixer in memory: music is a stored path, and effects occupy a fixed array of slots,
 * each tagged with a handle and a start number. PlayEffect claims a slot and returns its handle;
 * the other effect calls look that handle up again through Find and do nothing when it is gone.
 * Both play calls also append to one shared record list, which stopping a sound leaves untouched.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

namespace engine {
namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// A long headless run keeps only the latest records, so memory stays bounded.
void Record(std::vector<PlayedClip>& played, PlayedClip clip) {
    // At 65536 records the oldest 32768 go at once, leaving 32769 after the push. Dropping half
    // keeps the costly shift of the vector rare.
    if (played.size() >= NullAudioBackend::kMaxRecords)
        played.erase(played.begin(), played.begin() + NullAudioBackend::kMaxRecords / 2);
    played.push_back(std::move(clip));
}

}  // namespace

void NullAudioBackend::PlayMusic(const std::string& path, bool loop) {
    music_ = path;
    musicLoop_ = loop;
    Record(played_, {AudioChannel::Music, ClipName(path), path, loop, musicVolume_});
}

void NullAudioBackend::StopMusic() {
    // An empty path is what marks music as stopped; musicLoop_ keeps its old value, which is why
    // IsMusicLooping tests music_ as well.
    music_.clear();
}

void NullAudioBackend::SetMusicVolume(float volume) {
    musicVolume_ = Clamp01(volume);
}

std::string NullAudioBackend::MusicClip() const {
    return music_.empty() ? std::string() : ClipName(music_);
}

SoundHandle NullAudioBackend::PlayEffect(const std::string& path, float volume) {
    // A free channel, else the oldest sound gives up its channel (the mixer back end does the same).
    Slot* slot = std::find_if(std::begin(slots_), std::end(slots_),
                              [](const Slot& s) { return s.handle == kNoSound; });
    if (slot == std::end(slots_)) {
        // With all 32 slots busy, the 33rd effect takes the slot with the smallest start number,
        // here 1. Overwriting its handle makes the evicted sound read as not playing.
        slot = std::min_element(std::begin(slots_), std::end(slots_),
                                [](const Slot& a, const Slot& b) { return a.started < b.started; });
    }
    slot->handle = nextHandle_++;
    // The unsigned counter wraps to 0 after its largest value, and 0 is reserved for "no sound".
    if (nextHandle_ == kNoSound) nextHandle_ = 1;
    slot->volume = Clamp01(volume);
    slot->started = ++playCount_;
    // Records the clamped volume of this play alone; effectsVolume_ is not multiplied in.
    Record(played_, {AudioChannel::Effects, ClipName(path), path, false, slot->volume});
    return slot->handle;
}

NullAudioBackend::Slot* NullAudioBackend::Find(SoundHandle handle) {
    // Free slots also hold kNoSound, so without this test a lookup of 0 would return a free slot
    // as if it were playing.
    if (handle == kNoSound) return nullptr;
    for (Slot& s : slots_)
        if (s.handle == handle) return &s;
    return nullptr;
}

const NullAudioBackend::Slot* NullAudioBackend::Find(SoundHandle handle) const {
    return const_cast<NullAudioBackend*>(this)->Find(handle);
}

bool NullAudioBackend::IsEffectPlaying(SoundHandle handle) const {
    return Find(handle) != nullptr;
}

void NullAudioBackend::SetEffectVolume(SoundHandle handle, float volume) {
    if (Slot* s = Find(handle)) s->volume = Clamp01(volume);
}

float NullAudioBackend::EffectVolume(SoundHandle handle) const {
    const Slot* s = Find(handle);
    return s ? s->volume : 0.0f;
}

void NullAudioBackend::StopEffect(SoundHandle handle) {
    // Resetting the slot to its defaults sets the handle to kNoSound, which frees it for the next
    // PlayEffect.
    if (Slot* s = Find(handle)) *s = Slot{};
}

void NullAudioBackend::StopAllEffects() {
    for (Slot& s : slots_) s = Slot{};
}

void NullAudioBackend::SetEffectsVolume(float volume) {
    effectsVolume_ = Clamp01(volume);
}

int NullAudioBackend::PlayingEffectCount() const {
    return static_cast<int>(std::count_if(std::begin(slots_), std::end(slots_),
                                          [](const Slot& s) { return s.handle != kNoSound; }));
}

std::vector<std::string> NullAudioBackend::PlayedClips(AudioChannel channel) const {
    std::vector<std::string> out;
    for (const PlayedClip& p : played_)
        if (p.channel == channel) out.push_back(p.clip);
    return out;
}

}  // namespace engine
