#pragma once
// The mental slide: the mental row, then the skill rows. Its arrow follows the mental row only.
#include <vector>

#include "game/ui/slide/BaseSlide.h"

namespace Prj::Slide {

class SldObjectMental;
class SldObjectSkill;

class MentalSld : public BaseSlide {
public:
    SldObjectMental* slot = nullptr;
    std::vector<SldObjectSkill*> skillSlot;
    engine::Node* sr = nullptr;  // the scroll view

    void OnShowSlide(OnDelegateShowCallBack callback, int iType) override;
    void OnReload() override { SetDisplay(); }
    void SetDisplay() override;
    void BuildRows() override;

    void Bind(engine::Binder& binder) override;

private:
    std::string sSkillRowTemplate;  // value "sSkillRowTemplate"
};

}  // namespace Prj::Slide
