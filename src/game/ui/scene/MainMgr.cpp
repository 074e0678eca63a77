/*
 * Sets up what lasts for the process, then starts the save load and the app event log.
 */
#include "game/ui/scene/MainMgr.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/files/DeviceId.h"
#include "game/ui/scene/SceneMgr.h"
#include "sdk/appevent/AppEventLogHandler.h"
#include "sdk/appevent/AppEventMgr.h"
#include "services/http/CurlHttpPut.h"

namespace Prj::Manager {

void MainMgr::Start() {
    engine().DontDestroyOnLoad(node());
    engine().clock().SetTargetFrameRate(60);
    SceneMgr::LoadSave();
    // GoOn waits at least 0.1 s before it opens a scene, so the event set-up below runs first.
    StartCoroutine("GoOn", SceneMgr::GoOn());
    Tarvik::AppEvent::AppEventMgr::UseTransport(Quellin::Platform::MakeCurlHttpPut());
    Tarvik::AppEvent::AppEventMgr::Initialize(engine::DeviceId::Get(),
                                              std::make_shared<Prj::Util::AppEventLogHandler>());
}

}  // namespace Prj::Manager
