/*
 * Holds the scene's skill buttons and passes scene-wide requests on to them. Start gives each
 * skill a first pass that restores its saved state, SetDisplay repeats the refresh later, and
 * RechargeSkill calls ResetSkill through Inst once its advert is answered. Null entries in the
 * list are skipped, and the Touch handlers only write to the log.
 */
#include "game/skill/SkillMgr.h"

#include "core/log/Log.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "engine/Engine.h"
#include "engine/template/BehaviourRegistry.h"
#include "engine/template/Binder.h"
#include "game/skill/BaseSkill.h"
#include "game/skill/MeditationSkill.h"
#include "game/skill/ProteinSkill.h"
#include "game/skill/RechargeSkill.h"
#include "game/skill/SteroidSkill.h"

namespace Prj::Skill {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

void SkillMgr::Bind(engine::Binder& b) {
    b.BindBehaviours("skills", skills);
    b.BindNode("gSkill", gSkill);
}

void SkillMgr::Awake() {
    Inst = this;
    RegisterHandler("TouchMeditation", [this] { TouchMeditation(); });
    RegisterHandler("TouchProtein", [this] { TouchProtein(); });
    RegisterHandler("TouchSteroid", [this] { TouchSteroid(); });
    RegisterHandler("TouchRecharge", [this] { TouchRecharge(); });
}

void SkillMgr::Start() {
    Inst = this;
    for (BaseSkill* s : skills) {
        if (!s) continue;
        // Must come before SetState, which takes its restoring branch only while this flag is set.
        s->bFirst = true;
        s->SetState();
    }
}

void SkillMgr::OnDestroy() {
    // Another manager may already have put itself in Inst; clearing it unconditionally would cut
    // that one off.
    if (Inst == this) Inst = nullptr;
}

void SkillMgr::SetDisplay() {
    for (BaseSkill* s : skills)
        if (s) s->SetState();
}

void SkillMgr::ResetSkill() {
    // Stops before the last entry, recharge. Four skills give i = 0, 1, 2; writing i + 1 on the
    // left also keeps an empty list from wrapping size() - 1 round to a huge number.
    for (size_t i = 0; i + 1 < skills.size(); ++i)
        if (skills[i]) skills[i]->ResetSkill();
}

void SkillMgr::TouchMeditation() {
    if (!GLOBAL::bPopupShow) core::Log::Debug("TouchMeditation");
}
void SkillMgr::TouchProtein() {
    if (!GLOBAL::bPopupShow) core::Log::Debug("TouchProtein");
}
void SkillMgr::TouchSteroid() {
    if (!GLOBAL::bPopupShow) core::Log::Debug("TouchSteroid");
}
void SkillMgr::TouchRecharge() {
    if (!GLOBAL::bPopupShow) core::Log::Debug("TouchRecharge");
}

void SkillMgr::MoveUp() {
    if (gSkill) engine().tweens().MoveLocalY(gSkill, UP_Y, DEFINE::SLIDE_IN_TIME);
}

void SkillMgr::MoveDown() {
    if (gSkill) engine().tweens().MoveLocalY(gSkill, DOWN_Y, DEFINE::SLIDE_IN_TIME);
}

void RegisterSkillBehaviours(engine::BehaviourRegistry& registry) {
    registry.Register<SkillMgr>("SkillMgr");
    registry.Register<MeditationSkill>("MeditationSkill");
    registry.Register<ProteinSkill>("ProteinSkill");
    registry.Register<SteroidSkill>("SteroidSkill");
    registry.Register<RechargeSkill>("RechargeSkill");
}

}  // namespace Prj::Skill
