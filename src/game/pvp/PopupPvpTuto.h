#pragma once
// The PvP help: two pages (how to aim, how to win) with next and back buttons and a close button.
//
// Template entry: { "class": "PopupPvpTuto", "fields": { "gScene": [page0, page1], "gBtn": [back, next] } }
#include <vector>

#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class PopupPvpTuto : public BasePopup {
public:
    std::vector<engine::Node*> gScene;
    std::vector<engine::Node*> gBtn;

    void OnShowPopup() override;
    void TouchNext();
    void TouchPrev();

    void Bind(engine::Binder& binder) override;
    void Awake() override;

private:
    void ShowPage(int page);
};

}  // namespace Prj::Popup
