#pragma once
// The second event calendar: fifteen days of jewels (10 x day + 10, 300 on the last day).
// The player claims the day's jewels by closing the popup; the cells show the days claimed, today and
// the days to come.
#include <vector>

#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class DailyObj;

class PopupDailyEvtbonus2 : public BasePopup {
public:
    std::vector<DailyObj*> gObj;  // the cells, in template order

    void OnShowPopup() override;
    void TouchClose();

    void Bind(engine::Binder& binder) override;
    void Awake() override;
};

}  // namespace Prj::Popup
