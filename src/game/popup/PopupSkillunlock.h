#pragma once
// Announces that the protein skill or, later, the steroid skill has become available.
#include <vector>

#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class PopupSkillunlock : public BasePopup {
public:
    // [0] the protein skill's look, [1] the steroid skill's.
    std::vector<engine::Node*> gTitleImg;
    std::vector<engine::Node*> gSkillImg;
    std::vector<engine::Node*> gSkillDescription;

    void OnShowPopup() override;

    void Bind(engine::Binder& binder) override;
    void Awake() override;
};

}  // namespace Prj::Popup
