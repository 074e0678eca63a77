#include "game/ui/scene/Logo.h"

#include "game/ui/scene/SceneFlowLinks.h"

namespace Prj::Manager {

void Logo::Start() {
    SceneFlowLinks::LoadSave();
    StartCoroutine("GoOn", SceneFlowLinks::GoOn());
}

}  // namespace Prj::Manager
