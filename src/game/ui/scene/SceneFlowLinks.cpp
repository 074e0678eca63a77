#include "game/ui/scene/SceneFlowLinks.h"

#include "core/log/Log.h"
#include "core/save/DataMgr.h"
#include "core/state/GLOBAL.h"
#include "game/ui/scene/SceneMgr.h"
#include "services/sound/SoundMgr.h"

namespace Prj::Manager {

using Quellin::Global::GLOBAL;
using SCENE = Quellin::Global::DEFINE::SCENE;

void SceneFlowLinks::PlaySFX(const char* clip) {
    if (Quellin::Manager::SoundMgr::Inst) Quellin::Manager::SoundMgr::Inst->PlaySFX(clip);
}

// The intro's music starts the game music; it replaces whatever plays.
void SceneFlowLinks::PlayBGM(const char* clip) {
    if (Quellin::Manager::SoundMgr::Inst) Quellin::Manager::SoundMgr::Inst->PlayBGM(clip, true);
}

void SceneFlowLinks::LoadSave() {
    if (!Quellin::Manager::DataMgr::Inst) {
        // The first scene lacks its DataMgrHost and the program made no store: nothing can load.
        core::Log::Error("start-up: no save store (DataMgr) in the first scene; the game cannot start");
        return;
    }
    Quellin::Manager::DataMgr::Inst->LoadData(false);
}

engine::Routine SceneFlowLinks::GoOn() {
    co_await engine::WaitForSeconds(0.1f);
    while (!GLOBAL::bLoadEnd) co_await engine::WaitForSeconds(0.1f);
    if (!SceneMgr::Inst) {
        core::Log::Error("start-up: no SceneMgr in the first scene; staying here");
        co_return;
    }
    SceneMgr::Inst->ChangeScene(GLOBAL::bFirst ? SCENE::INTRO : SCENE::GAME);
}

}  // namespace Prj::Manager
