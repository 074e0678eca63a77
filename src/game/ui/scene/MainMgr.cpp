#include "game/ui/scene/MainMgr.h"

#include "engine/Engine.h"
#include "game/ui/scene/SceneMgr.h"

namespace Prj::Manager {

void MainMgr::Start() {
    engine().DontDestroyOnLoad(node());
    engine().clock().SetTargetFrameRate(60);
    SceneMgr::LoadSave();
    StartCoroutine("GoOn", SceneMgr::GoOn());
    // Not in the build yet: the app event reporter (AppEventMgr.Initialize with the device's identifier
    // and the game's log handler, which sends "session_start"). Start it here once it exists.
}

}  // namespace Prj::Manager
