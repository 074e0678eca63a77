/*
 * Starts the save load, then the routine that awaits its end.
 */
#include "game/ui/scene/Logo.h"

#include "game/ui/scene/SceneMgr.h"

namespace Prj::Manager {

void Logo::Start() {
    SceneMgr::LoadSave();
    StartCoroutine("GoOn", SceneMgr::GoOn());
}

}  // namespace Prj::Manager
