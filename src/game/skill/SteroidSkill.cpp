#include "game/skill/SteroidSkill.h"

#include "core/log/Log.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/scene/AnimatorPlayer.h"
#include "engine/scene/Node.h"
#include "engine/template/Binder.h"

namespace Prj::Skill {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

void SteroidSkill::Bind(engine::Binder& b) {
    BaseSkill::Bind(b);
    b.BindNode("gEff", gEff);
}

void SteroidSkill::InvokeSkill() {
    if (!bUnlock || !IsReady()) return;
    auto& s = Stat();
    s.bActive = true;
    const int level = std::clamp(s.iLevel, 1, DEFINE::SKILL_MAX);
    // The taps' worth without the fever factor.
    GLOBAL::fEnergy += GLOBAL::TouchEnergy * DEFINE::iSkillVal[2][static_cast<size_t>(level - 1)];
    BeginCoolDown();
    CountUse();
    if (gEff) {
        gEff->SetActive(true);
        engine::PlayAnimation(*gEff, EFF_STATE);
        RestartEff();
    }
}

void SteroidSkill::RestartEff() {
    StopCoroutine("HideEff");
    StartCoroutine("HideEff", HideEff());
}

engine::Routine SteroidSkill::HideEff() {
    // The burst ends faded out; hidden then, it costs the frame nothing until the next use.
    const engine::AnimState* st = gEff && gEff->animator ? gEff->animator->Find(EFF_STATE) : nullptr;
    co_await engine::WaitForSeconds(st ? st->length : 1.0f);
    if (gEff) gEff->SetActive(false);
}

void SteroidSkill::SetState() {
    SetStateTimed(true);
}

void SteroidSkill::CheckTimer() {
    core::Log::Debug("SteroidSkill CheckTimer");
}

void SteroidSkill::SetCooldown() {
    core::Log::Debug("SteroidSkill SetCooldown");
}

void SteroidSkill::ResetSkill() {
    if (Stat().bActive) EndCoolDown();  // steroid is only ever active while cooling
}

}  // namespace Prj::Skill
