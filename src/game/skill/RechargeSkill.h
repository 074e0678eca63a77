#pragma once
// Recharge: after a rewarded advert ends the cool-downs of the other three skills (a skill still running
// keeps running) and cools down for 900 s. Unlocks with meditation; it has no level.
//
// Template entry: BaseSkill's fields, "values": { "type": 3 }.
#include "game/skill/BaseSkill.h"

namespace Prj::Skill {

class RechargeSkill : public BaseSkill {
public:
    void InvokeSkill() override;
    void SetState() override;
    void CheckTimer() override;
    void SetCooldown() override;

    void CompletedAd();  // the reward, whatever the advert's outcome
    void CancelAd() {}

protected:
    float RestingFill() const override { return 0; }

private:
    bool adPending_ = false;  // one advert at a time: a second press while it shows asks for nothing
};

}  // namespace Prj::Skill
