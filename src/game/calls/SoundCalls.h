#pragma once
// Calls into the sound manager. Every one does nothing when there is no SoundMgr (tests, tools).
#include <string_view>

namespace Prj::Calls::Sound {

void PlaySFX(std::string_view clip);
void PlayBGM(std::string_view clip, bool bChange);
void StopBGM();
// The music and effects switches: through the manager, so that the volumes follow; without one only the
// setting in GLOBAL changes.
void SetBGM_ON(bool isOn);
void SetSFX_ON(bool isOn);

}  // namespace Prj::Calls::Sound
