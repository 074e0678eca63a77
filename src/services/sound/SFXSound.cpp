#include "services/sound/SFXSound.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "services/sound/AudioSource.h"

namespace Quellin::Manager {

void SFXSound::Play() {
    StartCoroutine("TakeSource", TakeSource());
}

engine::Routine SFXSound::TakeSource() {
    // The player starts in the frame that made it; its state is read from the next frame on.
    co_await engine::NextFrame();
    sfxSource = node()->GetBehaviour<AudioSource>();
    isPlay = true;
}

void SFXSound::Update() {
    if (!isPlay) return;
    if (sfxSource && sfxSource->IsPlaying()) return;
    isPlay = false;
    engine().Destroy(node());
}

void SFXSound::Stop() {
    if (AudioSource* source = sfxSource ? sfxSource : node()->GetBehaviour<AudioSource>()) source->Stop();
    isPlay = false;
    engine().Destroy(node());
}

}  // namespace Quellin::Manager
