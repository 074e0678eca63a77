#pragma once
// Meditation: taps for the player ten times a second for its running time (300 s at level 1, 60 s more
// per level), then cools down for 1800 s. Unlocks silently at mental level 2; its first press is a
// tutorial step.
//
// Template entry: BaseSkill's fields and { "gSkillObj": ..., "tTimer": ... }, "values": { "type": 0 }.
#include "core/bignum/T_BigInteger.h"
#include "game/skill/BaseSkill.h"

namespace Prj::Skill {

class MeditationSkill : public BaseSkill {
public:
    T_BigInteger TouchEnergy;           // paid on the last tick
    engine::Node* gSkillObj = nullptr;  // shown while running
    engine::Node* tTimer = nullptr;     // its time label

    void InvokeSkill() override;
    void SetState() override;
    void CheckTimer() override;
    void SetCooldown() override;
    void ResetSkill() override;

    void Bind(engine::Binder& binder) override;

    // Meditation's tutorial step: the press that follows the first mental level-up.
    static constexpr int TUTO_STEP = 4;

protected:
    bool SkillTick() override;
    void ShowSkillObj(bool show) override;
    void SetRunningLabels() override;

private:
    T_BigInteger labelAmount_;  // paid since the last floating amount
};

}  // namespace Prj::Skill
