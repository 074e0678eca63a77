#pragma once
// The game scene's four skill buttons: meditation, protein, steroid and recharge (last). Refreshes them
// from GLOBAL (on every mental-panel refresh: income steps, taps, level-ups), ends the others'
// cool-downs for recharge, and moves the button row out of the way of a rising slide panel.
//
// Template entry:
//   { "class": "SkillMgr", "fields": { "skills": ["Meditation", "Protein", "Steroid", "Recharge"],
//                                     "gSkill": "." } }
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class BehaviourRegistry;
class Node;
}  // namespace engine

namespace Prj::Skill {

class BaseSkill;

class SkillMgr : public engine::Behaviour {
public:
    static inline SkillMgr* Inst = nullptr;

    std::vector<BaseSkill*> skills;  // SKILL order, recharge last
    engine::Node* gSkill = nullptr;  // the row of buttons (moved with the slides)

    void SetDisplay();  // SetState on every skill
    void ResetSkill();  // ends every cool-down but recharge's own
    // Kept for the buttons of older layouts: the buttons call their skill's InvokeSkill directly.
    void TouchMeditation();
    void TouchProtein();
    void TouchSteroid();
    void TouchRecharge();
    void MoveUp();  // above a rising slide panel
    void MoveDown();

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Local y of the button row without and with a slide panel up (canvas units).
    static constexpr float DOWN_Y = 0;
    static constexpr float UP_Y = 366;
};

// Registers SkillMgr and the four skill classes under their class names.
void RegisterSkillBehaviours(engine::BehaviourRegistry& registry);

}  // namespace Prj::Skill
