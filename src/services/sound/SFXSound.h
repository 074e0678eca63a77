#pragma once
// A self-removing effect object: after Play() it waits one frame, takes its audio player and removes its
// object as soon as the player has stopped. Stop() ends the sound and removes the object at once.
#include "engine/scene/Behaviour.h"

namespace Quellin::Manager {

class AudioSource;

class SFXSound : public engine::Behaviour {
public:
    AudioSource* sfxSource = nullptr;
    bool isPlay = false;

    void Play();
    void Stop();

    void Update() override;

private:
    engine::Routine TakeSource();
};

}  // namespace Quellin::Manager
