#pragma once
// Calls into the scene flow (SceneMgr, which lives in the first scene for the whole run).
#include "core/state/DEFINE.h"

namespace Prj::Calls::Scene {

using SCENE = Quellin::Global::DEFINE::SCENE;

// Opens the scene. False when there is no SceneMgr (a test scene started without the first scene):
// nothing happens, and the caller says in the log what could not go on.
bool ChangeScene(SCENE scene);

}  // namespace Prj::Calls::Scene
