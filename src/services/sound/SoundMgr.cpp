/*
 * Starts music and effects by clip name and looks after their player objects. PlayBGM reuses one
 * player node until StopBGM destroys it. PlaySFX takes an idle node or instantiates one and lists
 * it in sfxObjects; the cleanup routine started by Awake moves finished players from there to
 * idleSfx for reuse. The GLOBAL switches are checked before a sound starts, and their setters also
 * change the volume of players already made.
 */
#include "services/sound/SoundMgr.h"

#include <algorithm>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/template/BehaviourRegistry.h"
#include "engine/template/Binder.h"
#include "services/sound/AudioSource.h"
#include "services/sound/SFXSound.h"

namespace Quellin::Manager {

using Quellin::Global::GLOBAL;

void SoundMgr::Bind(engine::Binder& binder) {
    binder.BindValue("bgmPath", bgmPath);
    binder.BindValue("bgmObjPath", bgmObjPath);
    binder.BindValue("sfxPath", sfxPath);
    binder.BindValue("sfxObjPath", sfxObjPath);
}

void SoundMgr::Awake() {
    sfxObjects.clear();
    idleSfx.clear();
    StartCoroutine("Cleanup", Cleanup());
}

void SoundMgr::Init() {
    core::Log::Debug("Sound Manager Init()");
    // The setters bring bgmVolume, sfxVolume and live players in line with the stored switches.
    SetBGM_ON(GLOBAL::bBGM);
    SetSFX_ON(GLOBAL::bSFX);
}

bool SoundMgr::IsBGMPlaying() const {
    return bgmObject && bgmAudio && bgmAudio->IsPlaying();
}

// Without bChange, music that is playing goes on even when another name is asked for.
void SoundMgr::PlayBGM(std::string_view name, bool bChange) {
    if (name.empty() || !GLOBAL::bBGM) return;
    if (!bgmObject) {
        bgmAudio = nullptr;
        engine::Node* player = engine().Instantiate(bgmObjPath, node());
        if (!player) return;  // the loader has logged the missing template
        auto* audio = player->GetBehaviour<AudioSource>();
        if (!audio) {
            core::Log::Error("SoundMgr: " + bgmObjPath + " has no AudioSource");
            // bgmObject is still empty here, so the next call tries the template again.
            engine().Destroy(player);
            return;
        }
        bgmObject = player;
        bgmAudio = audio;
    } else if (bgmAudio->IsPlaying() && !bChange) {
        return;
    }
    // The music flag comes first because SetClip, SetVolume and Play choose the channel by it;
    // loop must be set before Play passes it on.
    bgmAudio->music = true;
    bgmAudio->SetClip(bgmPath + std::string(name));
    bgmAudio->SetVolume(bgmVolume);
    bgmAudio->loop = true;
    bgmAudio->Play();
}

void SoundMgr::StopBGM() {
    if (!bgmObject) {
        bgmAudio = nullptr;
        return;
    }
    bgmAudio->Stop();
    engine().Destroy(bgmObject.Get());
    bgmObject = nullptr;
    bgmAudio = nullptr;
}

void SoundMgr::PlaySFX(std::string_view name) {
    if (name.empty() || !GLOBAL::bSFX) return;
    engine::Node* player = nullptr;
    // Entries whose node is gone or about to be destroyed are dropped until a usable one turns up
    // or the list is empty.
    while (!player && !idleSfx.empty()) {
        player = idleSfx.back().Get();
        idleSfx.pop_back();
        if (player && player->IsDestroyPending()) player = nullptr;
    }
    if (player)
        player->SetActive(true);
    else
        player = engine().templates().InstantiateCached(sfxObjPath, node());
    if (!player) return;
    auto* audio = player->GetBehaviour<AudioSource>();
    if (!audio) {
        core::Log::Error("SoundMgr: " + sfxObjPath + " has no AudioSource");
        engine().Destroy(player);
        return;
    }
    audio->music = false;
    clipPath_.assign(sfxPath).append(name);  // reused: no string is built per effect
    audio->SetClip(clipPath_);
    audio->SetVolume(sfxVolume);
    audio->loop = false;
    audio->Play();
    // Listed even when the clip did not load; the next cleanup pass then makes the player idle
    // again.
    sfxObjects.emplace_back(player);
}

void SoundMgr::SetBGM_ON(bool isOn) {
    GLOBAL::bBGM = isOn;
    bgmVolume = isOn ? 1.0f : 0.0f;
    // Switching on makes music that is still running audible again, but starts none.
    if (bgmObject && bgmAudio) bgmAudio->SetVolume(bgmVolume);
}

void SoundMgr::SetSFX_ON(bool isOn) {
    GLOBAL::bSFX = isOn;
    sfxVolume = isOn ? 1.0f : 0.0f;
    for (const auto& ref : sfxObjects)
        if (engine::Node* n = ref.Get())
            if (auto* audio = n->GetBehaviour<AudioSource>()) audio->SetVolume(sfxVolume);
}

void SoundMgr::RemoveFinishedEffects() {
    // The test also retires the player. remove_if applies it exactly once per element, so a player
    // is not put into idleSfx twice.
    auto finished = [this](const engine::Ref<engine::Node>& ref) {
        engine::Node* n = ref.Get();
        if (!n || n->IsDestroyPending()) return true;
        auto* audio = n->GetBehaviour<AudioSource>();
        // A player whose clip did not load would never finish: it goes as well.
        if (audio && audio->HasClip() && audio->IsPlaying()) return false;
        if (audio) {
            // Stop also clears the handle of an effect that ended by itself, before the player is
            // reused.
            audio->Stop();
            n->SetActive(false);
            idleSfx.push_back(ref);
        } else {
            engine().Destroy(n);
        }
        return true;
    };
    sfxObjects.erase(std::remove_if(sfxObjects.begin(), sfxObjects.end(), finished), sfxObjects.end());
}

engine::Routine SoundMgr::Cleanup() {
    for (;;) {
        RemoveFinishedEffects();
        // Unscaled, so that effects are cleared while the game is paused as well.
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}

void RegisterSoundBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<SoundMgr>("SoundMgr");
    registry.Register<SFXSound>("SFXSound");
    registry.Register<AudioSource>("AudioSource");
}

}  // namespace Quellin::Manager
