#pragma once
// The daily calendar: seven days that repeat for ever (10, 10, 20, 20, 30, 50 and 100 jewels).
// The player claims the day's jewels by closing the popup; the cells show the days claimed, today and
// the days to come.
#include <vector>

#include "game/popup/BasePopup.h"

namespace Prj::Popup {

class DailyObj;

class PopupDailybonus : public BasePopup {
public:
    std::vector<DailyObj*> gObj;  // the cells, in template order

    void OnShowPopup() override;
    void TouchClose();

    void Bind(engine::Binder& binder) override;
    void Awake() override;
};

}  // namespace Prj::Popup
