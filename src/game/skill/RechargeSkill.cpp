/*
 * Runs the recharge button: a press asks for an advert, and the advert's answer starts this
 * skill's own cool-down and then has SkillMgr end those of the other skills. SetState draws the
 * locked, cooling or idle look from the saved record, and its first unlocked pass resumes a
 * cool-down that was still running.
 */
#include "game/skill/RechargeSkill.h"

#include <memory>

#include "core/log/Log.h"
#include "core/state/DEFINE.h"
#include "core/state/GLOBAL.h"
#include "game/calls/AdsCalls.h"
#include "game/skill/SkillMgr.h"

namespace Prj::Skill {

using Quellin::Global::DEFINE;
using Quellin::Global::GLOBAL;

void RechargeSkill::InvokeSkill() {
    core::Log::Debug("RechargeSkill InvokeSkill");
    if (!bUnlock || !IsReady() || adPending_) return;
    // Set before the request, so that an answer arriving inside the ShowAd call still leaves the
    // flag cleared.
    adPending_ = true;
    // The answer may come after the scene has gone: the skill is then not there to reward.
    std::weak_ptr<const char> life = Life();
    Calls::Ads::ShowAd(Prj::Ads::AdEventType::CommonReward, [this, life](bool /*success*/, auto* /*ad*/) {
        if (life.expired() || IsDestroyed()) return;
        adPending_ = false;
        CompletedAd();
    });
}

void RechargeSkill::CompletedAd() {
    BeginCoolDown();
    if (SkillMgr::Inst) SkillMgr::Inst->ResetSkill();
}

void RechargeSkill::SetState() {
    auto& s = Stat();
    // Returning here leaves bFirst set, so the restoring pass below waits for the first refresh
    // after unlocking.
    if (GLOBAL::skills[static_cast<size_t>(DEFINE::SKILL::MEDITATION)].iLevel == 0) {
        ShowLocked();
        return;
    }
    if (bFirst) {
        bFirst = false;
        Show(gLock, false);
        Show(gCooltime, true);
        bUnlock = true;
        if (s.bActive) {
            // Recharge is only ever active while it cools down.
            s.bCooldown = true;
            ShowTime(true);
            Show(imgGuage, true);
            SetFill(imgGuage, s.fCooltime / CoolTime());
            SetTimeLabel(tTime);
            RestartRoutine("StartCoolTime");
            return;
        }
        SetFill(imgGuage, 0);
        ShowIdle();
    } else {
        // Without this return a refresh during the cool-down would reach the end and clear
        // bActive.
        if (s.bActive) return;
        ShowIdle();
        SetFill(imgGuage, 0);
    }
    Show(gBgTimer, false);
    bUnlock = true;
    s.bActive = false;
}

void RechargeSkill::CheckTimer() {
    core::Log::Debug("RechargeSkill CheckTimer");
}

void RechargeSkill::SetCooldown() {
    core::Log::Debug("RechargeSkill SetCooldown");
}

}  // namespace Prj::Skill
