#include "game/ui/tuto/TutoMgr.h"

#include <cassert>

#include "core/log/Log.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/template/BehaviourRegistry.h"
#include "game/calls/AnalyticsCalls.h"
#include "game/calls/SaveCalls.h"
#include "game/ui/tuto/TutoPage.h"
#include "game/ui/utils/Utils.h"

namespace Prj::UI {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

void TutoMgr::Awake() {
    // Early, so that a panel's cue during the scene's start finds the tutorial.
    Inst = this;
}

void TutoMgr::Start() {
    if (GLOBAL::bTutoCompleted) {
        // Done for good: nothing of it stays in the scene.
        if (Inst == this) Inst = nullptr;
        SetEnabled(false);
        return;
    }
    Inst = this;
    started_ = true;
    if (!GLOBAL::bTutoProcess[0]) SetTuto();
}

void TutoMgr::OnDestroy() {
    if (Inst == this) Inst = nullptr;
}

void TutoMgr::SetTuto() {
    // Cues of the scene's own start (a panel's first refresh) wait for this start, which comes after
    // the greeting popups were asked for: a page shown first would make the popup manager drop them.
    if (!started_) return;
    if (GLOBAL::bPopupShow) return;  // never over a popup: the next cue tries again
    if (GLOBAL::bTutoCompleted || GLOBAL::tutoIdx1 > DEFINE::TUTO_MAX) return;
    GLOBAL::bTuto = true;
    RemovePage();
    const std::string path = Quellin::util::Utils::PrefabPathTuto(GLOBAL::tutoIdx1, GLOBAL::tutoIdx2);
    gTuto = engine::Ref<engine::Node>(engine().Instantiate(path, node()));
    if (!gTuto.Get()) core::Log::Warn("TutoMgr: no page " + path + "; the step waits for its press");
    if (GLOBAL::tutoIdx1 == 0) {
        StopCoroutine("TutoTimer");
        StartCoroutine("TutoTimer", TutoTimer());
    }
}

void TutoMgr::NextTuto() {
    if (GLOBAL::bTutoCompleted) return;
    const auto step = static_cast<size_t>(GLOBAL::tutoIdx);
    assert(step < DEFINE::kTutorialStepCount && "tutorial step past the last one while not completed");
    if (step >= DEFINE::kTutorialStepCount) return;
    Calls::Analytics::onTutoCompleted(GLOBAL::tutoIdx);
    GLOBAL::bTutoProcess[step] = true;
    GLOBAL::tutoIdx += 1;
    GLOBAL::tutoIdx2 += 1;
    if (GLOBAL::tutoIdx2 > DEFINE::TUTO_MAX_SUB[static_cast<size_t>(GLOBAL::tutoIdx1)]) {
        GLOBAL::tutoIdx1 += 1;
        GLOBAL::tutoIdx2 = 0;
        if (GLOBAL::tutoIdx1 > DEFINE::TUTO_MAX) GLOBAL::bTutoCompleted = true;
    }
    GLOBAL::bTuto = false;
    RemovePage();
    Calls::Save::SaveTuto();
}

engine::Routine TutoMgr::TutoTimer() {
    co_await engine::WaitForSeconds(PAGE_SECONDS);
    const int page = GLOBAL::tutoIdx2;
    NextTuto();
    if (page == 0) SetTuto();
}

void TutoMgr::RemovePage() {
    if (engine::Node* page = gTuto.Get()) engine().Destroy(page);
    gTuto = {};
}

void RegisterTutoBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<TutoMgr>("TutoMgr");
    registry.Register<TutoPage>("TutoPage");
}

}  // namespace Prj::UI
