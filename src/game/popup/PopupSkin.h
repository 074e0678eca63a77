#pragma once
// Skin and hair colour of the character: two tabs of five colours each. A tap applies the colour to
// the character and saves both choices at once; closing needs no confirmation.
#include <vector>

#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class PopupSkin : public BasePopup {
public:
    int iToggle = 0;                        // the tab shown: 0 skin colour, 1 hair colour
    std::vector<engine::Node*> gColor;      // [0] the skin palette, [1] the hair palette
    std::vector<engine::Node*> gBtnAble;    // tab highlights: [0] shown on the hair tab, [1] on the skin tab
    std::vector<engine::Node*> imgFace;     // preview pictures tinted with the skin colour
    engine::Node* imgHair = nullptr;        // preview picture tinted with the hair colour
    std::vector<engine::Node*> gFaceColor;  // selection marks of the five skin colours
    std::vector<engine::Node*> gHairColor;  // selection marks of the five hair colours

    void OnShowPopup() override;
    void TouchClose();
    // Flips the tab whatever the index.
    void TouchToggle(int _idx);
    void TouchSelectColor(int _idx);

    void Bind(engine::Binder& binder) override;
    void Awake() override;
};

}  // namespace Prj::Popup
