#pragma once
// Protein: for its running time (300 s at level 1, 60 s more per level) pays ten seconds of energy
// income every second, then cools down for 3600 s. Unlocks at mental level 15 with the new-skill popup.
//
// Template entry: BaseSkill's fields and { "gSkillObj": ..., "tTimer": ... }, "values": { "type": 1 }.
#include "core/bignum/T_BigInteger.h"
#include "game/skill/BaseSkill.h"

namespace Prj::Skill {

class ProteinSkill : public BaseSkill {
public:
    engine::Node* gSkillObj = nullptr;  // shown while running
    engine::Node* tTimer = nullptr;     // its time label

    void InvokeSkill() override;
    void SetState() override;
    void CheckTimer() override;
    void SetCooldown() override;
    void ResetSkill() override;

    // Ten seconds of the energy income with the home bonus (WaitEnergy is per minute; both truncate).
    static T_BigInteger TenSecondsOfIncome();

    void Bind(engine::Binder& binder) override;

protected:
    bool SkillTick() override;
    void ShowSkillObj(bool show) override;
    void SetRunningLabels() override;
};

}  // namespace Prj::Skill
