#pragma once
// The scene flow's calls into managers that live elsewhere, each through its Inst with a null check.
// One place, so that a piece not in the build yet is visible at a glance (see the .cpp).
#include "engine/routine/Routine.h"

namespace Prj::Manager {

class SceneFlowLinks {
public:
    static void PlaySFX(const char* clip);
    static void PlayBGM(const char* clip);

    // Start-up shared by MainMgr and Logo: the save load, then the go-on routine, which waits in 0.1 s
    // steps for the load to end and opens the intro (first start) or the game scene.
    static void LoadSave();
    static engine::Routine GoOn();
};

}  // namespace Prj::Manager
