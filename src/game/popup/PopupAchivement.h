#pragma once
// The achievement list: two tabs of AchiveObj rows in scrolling views. The first tab's rows are
// refreshed each time the popup shows; the second tab's the first time it is opened after that.
#include <vector>

#include "game/popup/AchiveObj.h"
#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class PopupAchivement : public BasePopup {
public:
    std::vector<AchiveObj*> achiveList1;   // rows of tab 0
    std::vector<AchiveObj*> achiveList2;   // rows of tab 1
    std::vector<engine::Node*> gViewport;  // one scrolling view per tab
    std::vector<engine::Node*> gBtns;      // [0] the button to tab 0 (shown on tab 1), [1] to tab 1
    int type = 0;                          // the tab shown
    bool bInit = false;                    // the second tab's rows have been refreshed

    void OnShowPopup() override;
    void TouchTab();
    void TouchAchievement();

    void Bind(engine::Binder& binder) override;
    void Awake() override;
};

}  // namespace Prj::Popup
