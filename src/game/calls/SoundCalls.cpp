/*
 * Forwards playback to SoundMgr::Inst, while the two switches keep working without it.
 */
#include "game/calls/SoundCalls.h"

#include "core/state/GLOBAL.h"
#include "services/sound/SoundMgr.h"

namespace Prj::Calls::Sound {

using Quellin::Global::GLOBAL;
using Quellin::Manager::SoundMgr;

void PlaySFX(std::string_view clip) {
    if (SoundMgr::Inst) SoundMgr::Inst->PlaySFX(clip);
}

void PlayBGM(std::string_view clip, bool bChange) {
    if (SoundMgr::Inst) SoundMgr::Inst->PlayBGM(clip, bChange);
}

void StopBGM() {
    if (SoundMgr::Inst) SoundMgr::Inst->StopBGM();
}

void SetBGM_ON(bool isOn) {
    // The setting is written here only when no manager exists; otherwise the whole change is left
    // to the manager, so that setting and volumes are handled in one place.
    if (SoundMgr::Inst)
        SoundMgr::Inst->SetBGM_ON(isOn);
    else
        GLOBAL::bBGM = isOn;
}

void SetSFX_ON(bool isOn) {
    if (SoundMgr::Inst)
        SoundMgr::Inst->SetSFX_ON(isOn);
    else
        GLOBAL::bSFX = isOn;
}

}  // namespace Prj::Calls::Sound
