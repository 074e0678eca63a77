#include "game/ui/scene/SceneMgr.h"

#include <cassert>
#include <cmath>

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "game/calls/SaveCalls.h"

namespace Prj::Manager {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

void SceneMgr::LoadSave() {
    // Without a store the first scene lacks its DataMgrHost and the program made none: nothing loads.
    if (!Calls::Save::LoadData())
        core::Log::Error("start-up: no save store (DataMgr) in the first scene; the game cannot start");
}

engine::Routine SceneMgr::GoOn() {
    co_await engine::WaitForSeconds(0.1f);
    while (!GLOBAL::bLoadEnd) co_await engine::WaitForSeconds(0.1f);
    if (!Inst) {
        core::Log::Error("start-up: no SceneMgr in the first scene; staying here");
        co_return;
    }
    // The loaded setting reaches the engine before the first scene that moves anything.
    Inst->engine().tweens().SetReducedMotion(GLOBAL::bReducedMotion);
    Inst->ChangeScene(GLOBAL::bFirst ? SCENE::INTRO : SCENE::GAME);
}

void SceneMgr::Awake() {
    if (Inst != this) {
        // The first scene's manager stays in charge (its load routine may be running).
        SetEnabled(false);
        return;
    }
    Init();
}

void SceneMgr::Start() {
    // Kept from Start rather than Awake: moving a node out of the scene while the scene wakes makes the
    // engine skip waking the node after it.
    engine().DontDestroyOnLoad(node());
}

void SceneMgr::Init() {
    GLOBAL::CurrentSceneIdx = static_cast<int32_t>(SCENE::FIRST);
}

void SceneMgr::ChangeScene(SCENE state) {
    CloseScene();
    OpenScene(state);
}

void SceneMgr::OpenScene(SCENE state) {
    const int idx = static_cast<int>(state);
    assert(idx >= 0 && idx < static_cast<int>(SCENE::NUM) && "OpenScene: not a scene index");
    if (idx < 0 || idx >= static_cast<int>(SCENE::NUM)) {
        core::Log::Error("OpenScene: " + std::to_string(idx) + " is not a scene index; ignored");
        return;
    }
    const int32_t fromIdx = GLOBAL::CurrentSceneIdx, fromPrevious = GLOBAL::PreviousSceneIdx;
    GLOBAL::PreviousSceneIdx = GLOBAL::CurrentSceneIdx;
    GLOBAL::CurrentSceneIdx = idx;
    GLOBAL::bPopupShow = false;
    engine().clock().SetTimeScale(1);
    StartCoroutine(LoadNewScene(state, fromIdx, fromPrevious));
}

engine::Routine SceneMgr::LoadNewScene(SCENE state, int32_t fromIdx, int32_t fromPreviousIdx) {
    const std::string name(DEFINE::SCENE_NAME[static_cast<size_t>(state)]);
    async = engine().scenes().LoadSceneAsync(name);
    GLOBAL::bTouch = true;
    const auto load = async;
    while (!load->isDone && !load->failed) co_await engine::NextFrame();
    if (load->failed && GLOBAL::CurrentSceneIdx == static_cast<int32_t>(state)) {
        // The old scene stays on screen, so the indices go back to it (the engine logged why).
        GLOBAL::CurrentSceneIdx = fromIdx;
        GLOBAL::PreviousSceneIdx = fromPreviousIdx;
        core::Log::Error("scene " + name + " could not be opened; staying in scene " +
                         std::to_string(fromIdx));
    }
}

std::string SceneMgr::GetProgress() const {
    const float progress = async ? async->progress : 0.0f;
    const long percent = std::lround((progress + 0.1f) * 100.0f);
    return "Loading..." + std::to_string(percent) + "%";
}

}  // namespace Prj::Manager
