#pragma once
// Steroid: pays 5000 taps' worth of energy at once (1000 more per level) and cools down for 7200 s.
// Unlocks at mental level 30 with the new-skill popup.
//
// Template entry: BaseSkill's fields and { "gEff": ... } (an animator with the state "Ani_Food"),
// "values": { "type": 2 }.
#include "engine/routine/Routine.h"
#include "game/skill/BaseSkill.h"

namespace Prj::Skill {

class SteroidSkill : public BaseSkill {
public:
    engine::Node* gEff = nullptr;

    void InvokeSkill() override;
    void SetState() override;
    void CheckTimer() override;
    void SetCooldown() override;
    void ResetSkill() override;

    void Bind(engine::Binder& binder) override;

    static constexpr const char* EFF_STATE = "Ani_Food";

private:
    void RestartEff();
    engine::Routine HideEff();
};

}  // namespace Prj::Skill
