#pragma once
// A skill row on the mental slide: unlocks the skill once the mental level reaches its unlock level and
// buys its levels with money up to SKILL_MAX. Never lights the slide's arrow.
#include "game/ui/slide/SldObject.h"

namespace Prj::Slide {

class SldObjectSkill : public SldObject {
public:
    int skillType = 0;                 // DEFINE::SKILL (rows exist for the skills with an unlock level)
    std::vector<engine::Node*> gBtns;  // [0] level-up button, [1] locked look

    void SetNeedAmount() {}
    void TouchUpgrade() override;
    void SetUpgrade() override;
    void SetData() override;

    void Bind(engine::Binder& binder) override;

private:
    CachedText<int> levelText_;
    CachedText<int> valueText_;   // keyed by the shown value
    CachedText<int> priceText_;   // keyed by the shown level
    CachedText<int> unlockText_;  // keyed by the unlock level
};

}  // namespace Prj::Slide
