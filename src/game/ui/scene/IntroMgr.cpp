/*
 * Plays the intro as a chain: the end of each tween or pause starts the next step, and nothing
 * polls for progress. iIdx is the state that NextCut and Wait share. The steps index gCut
 * unchecked, so NextCut relies on Start having passed HasCuts.
 */
#include "game/ui/scene/IntroMgr.h"

#include <algorithm>

#include "core/log/Log.h"
#include "engine/Engine.h"
#include "engine/template/Binder.h"
#include "game/calls/SceneCalls.h"
#include "game/calls/SoundCalls.h"
#include "game/ui/scene/SceneMgr.h"
#include "services/sound/SOUND.h"

namespace Prj::Manager {

using Quellin::Global::SOUND;
using SCENE = Quellin::Global::DEFINE::SCENE;

namespace {
void OpenGameScene() {
    if (!Calls::Scene::ChangeScene(SCENE::GAME))
        core::Log::Error("IntroMgr: no SceneMgr; the intro cannot go on to the game scene");
}
}  // namespace

void IntroMgr::Bind(engine::Binder& binder) {
    binder.BindNodes("gCut", gCut);
}

bool IntroMgr::HasCuts() const {
    // The size must match exactly, so six cuts fail as four do, and a null entry counts as a
    // missing cut.
    return gCut.size() == CUT_COUNT && std::none_of(gCut.begin(), gCut.end(), [](auto* n) { return !n; });
}

void IntroMgr::Start() {
    if (!HasCuts()) {
        core::Log::Error("IntroMgr: the intro needs " + std::to_string(CUT_COUNT) +
                         " cuts, its template has " +
                         std::to_string(std::count_if(gCut.begin(), gCut.end(), [](auto* n) { return n; })) +
                         "; going on to the game scene");
        OpenGameScene();
        return;
    }
    Calls::Sound::PlayBGM(SOUND::BGM_GAME, true);
    iIdx = 0;
    // Unlike the later cuts, cut 0 is not activated in code, so it has to be active already to be
    // seen.
    engine().tweens().MoveX(gCut[0], 0, 1.0f).OnComplete([this] { NextCut(); });
}

void IntroMgr::NextCut() {
    auto& tweens = engine().tweens();
    // Advanced before the step runs, so whatever a step starts sees the number of the following
    // one.
    const int step = iIdx++;
    switch (step) {
        case 0:
            gCut[1]->SetActive(true);
            tweens.MoveX(gCut[1], 0, 1.0f).OnComplete([this] { NextCut(); });
            break;
        case 1:
            gCut[2]->SetActive(true);
            tweens.MoveLocalY(gCut[2], -300, 0.5f).OnComplete([this] { NextCut(); });
            break;
        case 2:
            StartCoroutine("Wait", Wait());
            break;
        case 3:
            gCut[3]->SetActive(true);
            tweens.MoveLocalY(gCut[3], 466, 1.0f).OnComplete([this] { NextCut(); });
            break;
        case 4:
            gCut[4]->SetActive(true);
            tweens.MoveLocalY(gCut[4], -185, 0.6f).OnComplete([this] { NextCut(); });
            // Runs beside the move and has no completion of its own; a second one would call
            // NextCut twice and skip a step.
            tweens.Scale(gCut[4], 1.5f, 0.6f);
            Calls::Sound::PlaySFX(SOUND::SFX_INTRO);
            break;
        case 5:
            Calls::Sound::PlaySFX(SOUND::SFX_LEVELUP2);
            StartCoroutine("Wait", Wait());
            break;
        default:
            break;
    }
}

engine::Routine IntroMgr::Wait() {
    co_await engine::WaitForSeconds(0.5f);
    // Both pauses end here. Step 2 leaves iIdx at 3, so the chain goes on; step 5 leaves it at 6,
    // so the game scene opens.
    if (iIdx == 3) {
        for (int i = 0; i < 3; ++i) gCut[static_cast<size_t>(i)]->SetActive(false);
        NextCut();
    } else {
        OpenGameScene();
    }
}

}  // namespace Prj::Manager
