/*
 * Turns a tap on the PvP button into a scene change, with the music switched first.
 */
#include "game/pvp/PvpEntry.h"

#include "core/log/Log.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "game/calls/SceneCalls.h"
#include "game/calls/SoundCalls.h"
#include "services/sound/SOUND.h"

namespace Prj::Pvp {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;
using Quellin::Global::SOUND;

void PvpEntry::Awake() {
    RegisterHandler("TouchPvp", [this] { TouchPvp(); });
}

void PvpEntry::TouchPvp() {
    core::Log::Debug("TouchPvp");
    if (!GLOBAL::bTouch) return;
    // Locks touch so a second tap cannot start another change; it is given back here only if the
    // change fails.
    GLOBAL::bTouch = false;
    Calls::Sound::PlaySFX(SOUND::SFX_BTN0);
    Calls::Sound::PlayBGM(SOUND::BGM_GAME_PVP, true);
    if (!Calls::Scene::ChangeScene(DEFINE::SCENE::PVP)) {
        core::Log::Error("PvpEntry: no scene manager; the PvP scene does not open");
        GLOBAL::bTouch = true;
    }
}

}  // namespace Prj::Pvp
