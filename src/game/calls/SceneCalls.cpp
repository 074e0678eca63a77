/*
 * Forwards a scene change to SceneMgr::Inst and reports whether there was one to take it.
 */
#include "game/calls/SceneCalls.h"

#include "game/ui/scene/SceneMgr.h"

namespace Prj::Calls::Scene {

using Prj::Manager::SceneMgr;

bool ChangeScene(SCENE scene) {
    if (!SceneMgr::Inst) return false;
    SceneMgr::Inst->ChangeScene(scene);
    return true;
}

}  // namespace Prj::Calls::Scene
