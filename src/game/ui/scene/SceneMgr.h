#pragma once
// Opens scenes by their DEFINE::SCENE index and keeps the current and previous index in GLOBAL; every
// scene change of the game goes through ChangeScene. It lives in the first scene and keeps its object
// for the whole process, so its load routine outlives the scene it replaces. A second SceneMgr (a scene
// opened later that carries one too) leaves the first in charge and does nothing.
//
// Template entry: { "class": "SceneMgr" }
#include <memory>
#include <string>

#include "core/state/DEFINE.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class BehaviourRegistry;
}

namespace Prj::Manager {

class SceneMgr : public engine::SceneSingleton<SceneMgr, engine::InstFrom::FirstAwake> {
public:
    using SCENE = Quellin::Global::DEFINE::SCENE;

    std::shared_ptr<const engine::SceneLoad> async;  // the running scene load, null before the first

    void Init();  // CurrentSceneIdx = FIRST
    void ChangeScene(SCENE state);
    void CloseScene() {}
    void OpenScene(SCENE state);
    // "Loading..." and the load's progress in per cent; no screen shows it.
    std::string GetProgress() const;
    void PlayLoading(bool /*bShow*/) {}

    // Start-up, shared by MainMgr and Logo (which run it before this manager may have woken): the save
    // load, then the go-on routine (started on the caller), which waits in 0.1 s steps for the load to
    // end and opens the intro on a first start or the game scene otherwise.
    static void LoadSave();
    static engine::Routine GoOn();

    void Awake() override;
    void Start() override;

private:
    engine::Routine LoadNewScene(SCENE state, int32_t fromIdx, int32_t fromPreviousIdx);
};

}  // namespace Prj::Manager
