/*
 * Pays energy from the waiting income while the skill runs. InvokeSkill starts the running phase,
 * whose shared countdown in BaseSkill calls SkillTick; that pays TenSecondsOfIncome on every tenth
 * tick.
 */
#include "game/skill/ProteinSkill.h"

#include "core/bignum/Saturating.h"
#include "core/log/Log.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/template/Binder.h"

namespace Prj::Skill {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

void ProteinSkill::Bind(engine::Binder& b) {
    BaseSkill::Bind(b);
    b.BindNode("gSkillObj", gSkillObj);
    b.BindNode("tTimer", tTimer);
}

T_BigInteger ProteinSkill::TenSecondsOfIncome() {
    T_BigInteger pay = GLOBAL::WaitEnergy / 6;
    const auto home = static_cast<size_t>(GLOBAL::iSelectBG);
    // Home 0 and homes outside the table add nothing. The buff is a percentage, so 600 joins the
    // division by 6 with one by 100: WaitEnergy 600 and a buff of 20 give 100 + 20 = 120.
    if (GLOBAL::iSelectBG != 0 && home < DEFINE::iHomeBuffVar.size())
        pay =
            Saturating::Add(pay, Saturating::Multiply(GLOBAL::WaitEnergy, DEFINE::iHomeBuffVar[home]) / 600);
    return pay;
}

void ProteinSkill::InvokeSkill() {
    core::Log::Debug("ProteinSkill InvokeSkill");
    if (!bUnlock || !IsReady()) return;
    BeginRunning();
}

bool ProteinSkill::SkillTick() {
    // Once per second of running time: on the ticks where a whole number of seconds is left.
    if (TicksLeft() % 10 != 0) return false;
    // A 60 s run pays at 600, 590 and so on down to 10 ticks left, 60 payments in all.
    GLOBAL::fEnergy += TenSecondsOfIncome();
    return true;
}

void ProteinSkill::ShowSkillObj(bool show) {
    Show(gSkillObj, show);
}

void ProteinSkill::SetRunningLabels() {
    SetTimeLabel(tTime);
    SetTimeLabel(tTimer);
}

void ProteinSkill::SetState() {
    SetStateTimed(true);
}

void ProteinSkill::CheckTimer() {
    core::Log::Debug("ProteinSkill CheckTimer");
}

void ProteinSkill::SetCooldown() {
    core::Log::Debug("ProteinSkill SetCooldown");
}

void ProteinSkill::ResetSkill() {
    if (IsCooling()) EndCoolDown();  // a protein still running keeps running
}

}  // namespace Prj::Skill
