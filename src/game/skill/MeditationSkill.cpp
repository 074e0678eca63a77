#include "game/skill/MeditationSkill.h"

#include "core/log/Log.h"
#include "core/state/GLOBAL.h"
#include "engine/template/Binder.h"
#include "game/calls/TouchCalls.h"
#include "game/calls/TutoCalls.h"

namespace Prj::Skill {

using Quellin::Global::GLOBAL;

void MeditationSkill::Bind(engine::Binder& b) {
    BaseSkill::Bind(b);
    b.BindNode("gSkillObj", gSkillObj);
    b.BindNode("tTimer", tTimer);
}

void MeditationSkill::InvokeSkill() {
    // Before the guard: the press moves the tutorial on even when the skill cannot be used yet.
    if (GLOBAL::bTuto && !GLOBAL::bTutoCompleted && !GLOBAL::bTutoProcess[TUTO_STEP]) Calls::Tuto::NextTuto();
    if (!bUnlock || !IsReady()) return;
    labelAmount_ = 0;
    BeginRunning();
}

bool MeditationSkill::SkillTick() {
    // One tap's energy, with fever's 1.2 (not the hand tap's 1.3); no fever gauge, no tap counter.
    TouchEnergy = GLOBAL::bFever ? GLOBAL::TouchEnergy * 12 / 10 : GLOBAL::TouchEnergy;
    GLOBAL::fEnergy += TouchEnergy;
    // The floating amount goes up once a second with that second's ten ticks (and at the last tick):
    // one label per tick would stack ten a second over the character's face.
    labelAmount_ += TouchEnergy;
    if (TicksLeft() % 10 == 1 || TicksLeft() <= 1) {
        Calls::Touch::TouchEff(labelAmount_);
        labelAmount_ = 0;
    }
    return true;
}

void MeditationSkill::ShowSkillObj(bool show) {
    Show(gSkillObj, show);
}

void MeditationSkill::SetRunningLabels() {
    SetTimeLabel(tTime);
    SetTimeLabel(tTimer);
}

void MeditationSkill::SetState() {
    SetStateTimed(false);
}

void MeditationSkill::CheckTimer() {
    core::Log::Debug("MeditationSkill CheckTimer");
}

void MeditationSkill::SetCooldown() {
    core::Log::Debug("MeditationSkill SetCooldown");
}

void MeditationSkill::ResetSkill() {
    if (IsCooling()) EndCoolDown();  // a meditation still running keeps running
}

}  // namespace Prj::Skill
