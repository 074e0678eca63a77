#pragma once
// Music and sound effects by clip name (the SOUND table), with the player's two switches GLOBAL::bBGM
// and GLOBAL::bSFX. Music plays on one looping player made on first use from the music player template;
// every effect gets a player object of its own, which a cleanup pass once a second removes when it has
// finished. Switching music off keeps it playing at volume 0.
//
// Clips are files under "Sound/BGM/" and "Sound/SFX/" (generated into the build tree); the player
// templates are Prefabs/Sound/BGM_Object and Prefabs/Sound/SFX_Object.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class BehaviourRegistry;
}

namespace Quellin::Manager {

class AudioSource;

class SoundMgr : public engine::SceneSingleton<SoundMgr> {
public:
    AudioSource* bgmAudio = nullptr;  // the music player, absent until the first PlayBGM
    engine::Ref<engine::Node> bgmObject;
    std::vector<engine::Ref<engine::Node>> sfxObjects;  // live effect objects, in creation order
    // Finished effect players, inactive, reused by the next effects: a tap plays one, and building and
    // destroying a player each time cost more than the rest of the tap's sound request.
    std::vector<engine::Ref<engine::Node>> idleSfx;
    float bgmVolume = 1.0f;
    float sfxVolume = 1.0f;
    std::string bgmPath = "Sound/BGM/";
    std::string bgmObjPath = "Prefabs/Sound/BGM_Object";
    std::string sfxPath = "Sound/SFX/";
    std::string sfxObjPath = "Prefabs/Sound/SFX_Object";

    // Music clip `name`, looping; `bChange` replaces music that already plays.
    void PlayBGM(std::string_view name, bool bChange);
    void StopBGM();
    void PlaySFX(std::string_view name);
    void SetBGM_ON(bool isOn);
    void SetSFX_ON(bool isOn);
    // Applies both stored switches.
    void Init();

    bool IsBGMPlaying() const;

    void Bind(engine::Binder& binder) override;
    void Awake() override;

private:
    engine::Routine Cleanup();
    void RemoveFinishedEffects();

    std::string clipPath_;
};

// Registers SoundMgr, SFXSound and AudioSource.
void RegisterSoundBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Quellin::Manager
